// SPDX-License-Identifier: GPL-3.0-or-later
// Sweeps: NAME=FROM:TO:STEP gives the texts FROM, FROM + STEP, ... up to TO,
// computed on the typed decimal digits so 0.1 + 0.2 is 0.3, never a binary
// artefact. Texts use the run's decimal separator and the typed number of
// decimals: 0,10:0,30:0,05 gives 0,10 0,15 0,20 0,25 0,30.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace calc {

class SweepAxis {
public:
    // Throws std::invalid_argument with a message for the user.
    SweepAxis(std::string_view text, std::string_view separator);

    const std::string& Field() const { return field_; }
    std::uint64_t Count() const { return count_; }
    std::string Value(std::uint64_t index) const;

private:
    std::string field_;
    std::string separator_;
    __int128 from_ = 0;  // value i is (from_ + i * step_) / 10^scale_
    __int128 step_ = 0;
    int scale_ = 0;
    std::uint64_t count_ = 0;
};

// The number of rows the axes' Cartesian product gives; throws std::invalid_argument
// beyond 2^63.
std::uint64_t SweepRowCount(std::span<const SweepAxis> axes);

}  // namespace calc
