// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/goal_seek/goal_seek.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>
#include <stdexcept>
#include <vector>

#include "frame/goal_seek/input_text.h"
#include "frame/numbers/fpu.h"
#include "frame/numbers/numbers.h"
#include "frame/goal_seek/ordered_double.h"
#include "frame/goal_seek/seek_sentences.h"

namespace calc {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLargest = std::numeric_limits<double>::max();

// How far, relative to the input, a shorter text may lie from the crossing: wide
// enough for a single-precision step (about 6E-8), narrow enough to stay at it.
constexpr double kShortenReach = 1e-6;

// "---" is a time that never comes: later than every number.
std::optional<Extended> ReadResult(std::string_view text, std::string_view separator) {
    if (text == "---" || text == "INF") {
        return std::numeric_limits<Extended>::infinity();
    }
    if (text == "-INF") {
        return -std::numeric_limits<Extended>::infinity();
    }
    const ParsedNumber parsed = ParseNumber(text, separator);
    if (!parsed.valid) {
        return std::nullopt;
    }
    return parsed.value;
}

Extended ReadTarget(const std::string& target, std::string_view separator) {
    const std::optional<Extended> value = ReadResult(target, separator);
    if (!value) {
        throw std::invalid_argument("'" + target + "' is not a number to seek");
    }
    return *value;
}

enum class Side { Short, Reach, Fault };

struct Sample {
    SeekPoint point;
    Side side = Side::Fault;
    Extended value = 0;  // the result read as a number; Short and Reach only
    std::string fault;   // the error text of a press that faulted
};

// What stopped a search before it could finish.
enum class Stop { None, Budget, Cancel };

class Seeker {
public:
    Seeker(TForm& form, const SeekRequest& request)
        : form_(form), request_(request), separator_(form.Settings().decimalSeparator),
          input_(FieldOf(request.input)), result_(FieldOf(request.result)),
          target_(ReadTarget(request.target, separator_)), began_(Clock::now()) {
        if (!form.HasHandler(request.button)) {
            throw std::invalid_argument("no button named '" + request.button + "'");
        }
        if (&input_ == &result_) {
            throw std::invalid_argument("the field to change and the result are the same field");
        }
        if (const FieldEntry* entry = FindFieldEntry(form.Fields(), input_.Name());
            entry != nullptr && entry->writtenBy == request.button) {
            throw std::invalid_argument(std::string(entry->key) + " is written by " + request.button +
                                        ", so it cannot be the field to change");
        }
        for (TEdit* edit : form.Edits()) {
            saved_.emplace_back(edit, edit->Text());
        }
    }

    ~Seeker() { RestoreTexts(); }
    Seeker(const Seeker&) = delete;
    Seeker& operator=(const Seeker&) = delete;

    SeekOutcome Run();

private:
    TEdit& FieldOf(const std::string& name) const {
        TEdit* edit = form_.FindField(name);
        if (edit == nullptr) {
            throw std::invalid_argument(UnknownFieldMessage(form_.Fields(), name));
        }
        return *edit;
    }

    void RestoreTexts() {
        for (auto& [edit, text] : saved_) {
            edit->SetText(text);
        }
    }

    bool StopNow() {
        if (request_.cancel != nullptr && request_.cancel->load()) {
            stop_ = Stop::Cancel;
        } else if (std::chrono::duration<double>(Clock::now() - began_).count() > request_.budgetSeconds) {
            stop_ = Stop::Budget;
        }
        return stop_ != Stop::None;
    }

    // Presses the button with X set to text, every other field as the user left it.
    Sample EvaluateText(std::string text, double input) {
        ++evaluations_;
        RestoreTexts();
        input_.SetText(text);
        Sample sample;
        sample.point = {std::move(text), "", input};
        if (std::optional<std::string> fault = form_.Click(request_.button)) {
            sample.fault = std::move(*fault);
            return sample;
        }
        sample.point.resultText = result_.Text();
        if (const std::optional<Extended> value = ReadResult(sample.point.resultText, separator_)) {
            sample.value = *value;
            sample.side = *value >= target_ ? Side::Reach : Side::Short;
        }
        return sample;
    }

    const Sample& Evaluate(double x) {
        samples_.push_back(EvaluateText(ShortestInputText(x, separator_), x));
        return samples_.back();
    }

    bool Bracket();
    bool FindCrossing();
    void ProbeEdge(double valid, double fault);
    void Bisect();
    bool Monotone() const;
    void Shorten(Sample& side, const Sample& across);
    SeekOutcome Finish();
    std::optional<SeekPoint> Best() const;

    TForm& form_;
    const SeekRequest& request_;
    std::string separator_;
    TEdit& input_;
    TEdit& result_;
    Extended target_;
    Clock::time_point began_;
    std::vector<std::pair<TEdit*, std::string>> saved_;

    int evaluations_ = 0;
    Stop stop_ = Stop::None;
    double origin_ = 0;             // X's value when the search began
    std::vector<Sample> samples_;   // everything evaluated, in order
    std::optional<Sample> low_;     // the bracket: valid samples on either side of V
    std::optional<Sample> high_;
    std::set<std::int64_t> faults_;  // keys inside the bracket where the press faults
    double rangeLow_ = 0;            // the inputs the bracketing reached
    double rangeHigh_ = 0;
    std::pair<double, double> bracket_;                // where the bisection started
    std::vector<std::pair<double, double>> searched_;  // crossings across faults, passed over

    struct Walk {
        double step = 1;
        double growth = 4;
        int round = 0;
        int direction = +1;
        bool upDone = false;
        bool downDone = false;
        std::optional<double> lastValidUp;  // the last step each way that gave a result
        std::optional<double> lastValidDown;
    } walk_;
};

// Steps out from X's value both ways, growing by 4 near it and then ever faster,
// until two valid results lie on either side of V or both ends of the double
// range are reached. Returns whether a crossing is bracketed. Called again after
// a crossing across faults, it goes on stepping out from where it stopped.
bool Seeker::Bracket() {
    if (samples_.empty()) {
        Evaluate(origin_);
        rangeLow_ = rangeHigh_ = origin_;
        walk_.step = origin_ != 0 ? std::fabs(origin_) / 8 : 1;
    }
    while (!(walk_.upDone && walk_.downDone) && !StopNow()) {
        const int direction = walk_.direction;
        const double step = walk_.step;
        if (direction < 0) {
            walk_.step *= walk_.growth;
            if (++walk_.round > 12) {
                walk_.growth *= walk_.growth;  // far from X's value: reach the ends of the range in a few more steps
            }
        }
        walk_.direction = -direction;
        bool& done = direction > 0 ? walk_.upDone : walk_.downDone;
        if (done) {
            continue;
        }
        double x = origin_ + direction * step;
        if (!std::isfinite(x) || std::fabs(x) >= kLargest) {
            x = direction * kLargest;
            done = true;
        }
        const Sample& sample = Evaluate(x);
        (direction > 0 ? rangeHigh_ : rangeLow_) = x;
        std::optional<double>& lastValid = direction > 0 ? walk_.lastValidUp : walk_.lastValidDown;
        if (sample.side != Side::Fault) {
            lastValid = x;
        } else if (lastValid) {
            ProbeEdge(*lastValid, x);  // the long steps may have jumped over what lies before the faults
            lastValid.reset();
        }
        if (FindCrossing()) {
            return true;
        }
    }
    return false;
}

// Bisects between a valid input and a faulting one for the last valid input
// before the faults, stopping early when a result on the other side of V shows.
void Seeker::ProbeEdge(double valid, double fault) {
    std::int64_t good = OrderedKey(valid);
    std::int64_t bad = OrderedKey(fault);
    const auto from = std::find_if(samples_.begin(), samples_.end(),
                                   [&](const Sample& sample) { return sample.point.input == valid; });
    const Side side = from != samples_.end() ? from->side : Side::Fault;  // only a change of side matters
    while (KeyDistance(std::min(good, bad), std::max(good, bad)) > 1 && !StopNow()) {
        const Sample& sample = Evaluate(FromOrderedKey(MidKey(good, bad)));
        if (sample.side == Side::Fault) {
            bad = OrderedKey(sample.point.input);
        } else if (sample.side != side && side != Side::Fault) {
            return;
        } else {
            good = OrderedKey(sample.point.input);
        }
    }
}

// The crossing nearest X's value among neighbouring valid results, skipping
// stretches already searched.
bool Seeker::FindCrossing() {
    std::vector<const Sample*> valid;
    for (const Sample& sample : samples_) {
        if (sample.side != Side::Fault) {
            valid.push_back(&sample);
        }
    }
    std::sort(valid.begin(), valid.end(),
              [](const Sample* a, const Sample* b) { return a->point.input < b->point.input; });
    const auto distance = [&](const Sample* s) { return std::fabs(s->point.input - origin_); };
    const auto searched = [&](const Sample* a, const Sample* b) {
        return std::any_of(searched_.begin(), searched_.end(), [&](const std::pair<double, double>& stretch) {
            return a->point.input >= stretch.first && b->point.input <= stretch.second;
        });
    };
    const Sample* bestLow = nullptr;
    const Sample* bestHigh = nullptr;
    // Inputs keep their sign while they can: a negative hull that shows "never"
    // is no answer to how much hull survives, so the other sign waits until this
    // one has been searched to its end.
    const bool keepSign = !(origin_ >= 0 ? walk_.upDone : walk_.downDone);
    const auto sameSign = [&](const Sample* low, const Sample* high) {
        return origin_ >= 0 ? low->point.input >= 0 : high->point.input <= 0;
    };
    for (std::size_t i = 1; i < valid.size(); ++i) {
        if (valid[i - 1]->side == valid[i]->side || searched(valid[i - 1], valid[i]) ||
            (keepSign && !sameSign(valid[i - 1], valid[i]))) {
            continue;
        }
        if (bestLow == nullptr ||
            std::min(distance(valid[i - 1]), distance(valid[i])) < std::min(distance(bestLow), distance(bestHigh))) {
            bestLow = valid[i - 1];
            bestHigh = valid[i];
        }
    }
    if (bestLow == nullptr) {
        return false;
    }
    low_ = *bestLow;
    high_ = *bestHigh;
    bracket_ = {low_->point.input, high_->point.input};
    faults_.clear();
    for (const Sample& sample : samples_) {
        if (sample.side == Side::Fault && sample.point.input > bracket_.first && sample.point.input < bracket_.second) {
            faults_.insert(OrderedKey(sample.point.input));
        }
    }
    return true;
}

// Halves the ordered doubles between the two sides until they are neighbours. A
// press that faults inside is stepped around: only the stretches between each
// side and the nearest fault are searched further.
void Seeker::Bisect() {
    while (!StopNow()) {
        const std::int64_t low = OrderedKey(low_->point.input);
        const std::int64_t high = OrderedKey(high_->point.input);
        std::int64_t next = 0;
        if (faults_.empty()) {
            if (KeyDistance(low, high) <= 1) {
                return;
            }
            next = MidKey(low, high);
        } else {
            const std::uint64_t lowGap = KeyDistance(low, *faults_.begin());
            const std::uint64_t highGap = KeyDistance(*faults_.rbegin(), high);
            if (lowGap <= 1 && highGap <= 1) {
                return;
            }
            next = lowGap >= highGap ? MidKey(low, *faults_.begin()) : MidKey(*faults_.rbegin(), high);
        }
        const Sample& sample = Evaluate(FromOrderedKey(next));
        const std::int64_t key = OrderedKey(sample.point.input);
        if (key <= low || key >= high) {
            return;  // the step cannot shrink further
        }
        if (sample.side == Side::Fault) {
            faults_.insert(key);
        } else if (sample.side == low_->side) {
            low_ = sample;
            faults_.erase(faults_.begin(), faults_.upper_bound(key));
        } else {
            high_ = sample;
            faults_.erase(faults_.lower_bound(key), faults_.end());
        }
    }
}

// Over the bracket, the results seen must not both rise and fall; otherwise V
// may be reached more than once.
bool Seeker::Monotone() const {
    const auto [from, to] = bracket_;
    std::vector<const Sample*> inside;
    for (const Sample& sample : samples_) {
        if (sample.side != Side::Fault && sample.point.input >= from && sample.point.input <= to) {
            inside.push_back(&sample);
        }
    }
    std::sort(inside.begin(), inside.end(),
              [](const Sample* a, const Sample* b) { return a->point.input < b->point.input; });
    bool rises = false;
    bool falls = false;
    for (std::size_t i = 1; i < inside.size(); ++i) {
        rises = rises || inside[i]->value > inside[i - 1]->value;
        falls = falls || inside[i]->value < inside[i - 1]->value;
    }
    return !(rises && falls);
}

// A shorter text on the same side, away from the crossing, that gives the very
// same result: "0,7" rather than the seventeen digits of the first double that
// reaches V, when both show 7000.
void Seeker::Shorten(Sample& side, const Sample& across) {
    const bool up = side.point.input > across.point.input;
    const std::size_t length = side.point.inputText.size();
    double tried = side.point.input;
    for (int digits = 1; digits < 17 && !StopNow(); ++digits) {
        const std::optional<double> candidate = RoundToDigits(side.point.input, digits, up, separator_);
        // Only a small step: any hull from 400 to 500 may survive as long, but
        // the answer is the one just above 400.
        if (!candidate || *candidate == tried || *candidate == side.point.input ||
            std::fabs(*candidate - side.point.input) > kShortenReach * std::fabs(side.point.input)) {
            continue;
        }
        tried = *candidate;
        std::string text = ShortestInputText(*candidate, separator_);
        if (text.size() >= length) {
            return;
        }
        Sample sample = EvaluateText(std::move(text), *candidate);
        if (sample.side == side.side && sample.point.resultText == side.point.resultText) {
            side.point = std::move(sample.point);
            return;
        }
    }
}

std::optional<SeekPoint> Seeker::Best() const {
    const Sample* best = nullptr;
    Extended bestDistance = 0;
    for (const Sample& sample : samples_) {
        if (sample.side == Side::Fault) {
            continue;
        }
        const Extended distance = std::fabs(sample.value - target_);
        const bool wanted = request_.side == SeekSide::Nearest ||
                            (request_.side == SeekSide::AtLeast) == (sample.side == Side::Reach);
        const bool bestWanted = best != nullptr && (request_.side == SeekSide::Nearest ||
                                                    (request_.side == SeekSide::AtLeast) == (best->side == Side::Reach));
        if (best == nullptr || (wanted && !bestWanted) || (wanted == bestWanted && distance < bestDistance)) {
            best = &sample;
            bestDistance = distance;
        }
    }
    return best != nullptr ? std::optional<SeekPoint>(best->point) : std::nullopt;
}

SeekOutcome Seeker::Run() {
    const std::optional<double> current = ReadBackAsDouble(input_.Text(), separator_);
    origin_ = current.value_or(0);
    const SeekNames names{std::string(form_.KeyOf(input_)), std::string(form_.KeyOf(result_)), request_.target,
                          request_.button};

    SeekOutcome outcome;
    bool bracketed = Bracket();
    if (bracketed) {
        Bisect();
    }
    // A crossing across presses that fault (a reload of 0 showing 0, then
    // overflows, then huge outputs) is often not the one meant: look further out
    // for a clean one, and fall back to it only when there is none.
    if (bracketed && stop_ == Stop::None && !faults_.empty()) {
        const auto across = std::make_tuple(*low_, *high_, faults_, bracket_);
        searched_.emplace_back(std::min(low_->point.input, high_->point.input),
                               std::max(low_->point.input, high_->point.input));
        if (!Bracket() || (Bisect(), stop_ != Stop::None || !faults_.empty())) {
            std::tie(low_, high_, faults_, bracket_) = across;
            stop_ = Stop::None;
        }
    }
    if (bracketed && stop_ == Stop::None) {
        Sample& shortSide = low_->side == Side::Short ? *low_ : *high_;
        Sample& reachSide = low_->side == Side::Short ? *high_ : *low_;
        const bool monotone = Monotone();
        const bool faultBetween = !faults_.empty();
        Shorten(shortSide, reachSide);
        Shorten(reachSide, shortSide);
        stop_ = Stop::None;  // a shortening cut off by the budget still leaves an answer
        outcome.shortSide = shortSide.point;
        outcome.reachSide = reachSide.point;
        if (monotone) {
            outcome.solved = true;
            outcome.status = SeekStatus::Solved;
            outcome.chosen = ChooseSide(outcome, request_.side, request_.target, separator_);
            if (faultBetween) {
                outcome.note = FaultBetweenSentence(names, shortSide.point, reachSide.point);
            }
        } else {
            outcome.status = SeekStatus::NotMonotone;
            outcome.best = Best();
            outcome.reason = NotMonotoneSentence(names, bracket_.first, bracket_.second, outcome.best, separator_);
        }
    } else if (stop_ != Stop::None) {
        outcome.status = stop_ == Stop::Cancel ? SeekStatus::Cancelled : SeekStatus::OutOfTime;
        if (bracketed) {
            outcome.shortSide = (low_->side == Side::Short ? low_ : high_)->point;
            outcome.reachSide = (low_->side == Side::Short ? high_ : low_)->point;
        }
        outcome.best = Best();
        outcome.reason = StoppedSentence(names, stop_ == Stop::Cancel, evaluations_, request_.budgetSeconds,
                                         outcome.shortSide, outcome.reachSide, rangeLow_, rangeHigh_, separator_);
    } else {
        outcome.best = Best();
        const bool anyValid = outcome.best.has_value();
        outcome.status = anyValid ? SeekStatus::NoCrossing : SeekStatus::FaultsEverywhere;
        if (anyValid) {
            const bool allReach = std::all_of(samples_.begin(), samples_.end(),
                                              [](const Sample& s) { return s.side != Side::Short; });
            outcome.reason = NoCrossingSentence(names, allReach, rangeLow_, rangeHigh_, outcome.best, separator_);
        } else {
            outcome.reason = FaultsEverywhereSentence(names, samples_.back().fault, rangeLow_, rangeHigh_, separator_);
        }
    }
    outcome.evaluations = evaluations_;
    return outcome;
}

}  // namespace

SeekOutcome GoalSeek(TForm& form, const SeekRequest& request) {
    UseExtendedPrecision();  // a worker thread may start at a lower precision
    Seeker seeker(form, request);
    return seeker.Run();
}

std::optional<SeekPoint> ChooseSide(const SeekOutcome& outcome, SeekSide side, std::string_view target,
                                    std::string_view separator) {
    if (!outcome.shortSide || !outcome.reachSide) {
        return std::nullopt;
    }
    const std::optional<Extended> wanted = ReadResult(target, separator);
    const std::optional<Extended> reached = ReadResult(outcome.reachSide->resultText, separator);
    const std::optional<Extended> fallen = ReadResult(outcome.shortSide->resultText, separator);
    if (!wanted || !reached || !fallen || *reached == *wanted) {
        return outcome.reachSide;
    }
    switch (side) {
        case SeekSide::AtLeast: return outcome.reachSide;
        case SeekSide::AtMost: return outcome.shortSide;
        case SeekSide::Nearest:
            return std::fabs(*fallen - *wanted) < std::fabs(*reached - *wanted) ? outcome.shortSide : outcome.reachSide;
    }
    return outcome.reachSide;
}

void ApplySeekOutcome(TForm& form, const SeekRequest& request, const SeekOutcome& outcome) {
    if (outcome.chosen) {
        form.Field(request.input).SetText(outcome.chosen->inputText);
        form.Click(request.button);
    }
}

}  // namespace calc
