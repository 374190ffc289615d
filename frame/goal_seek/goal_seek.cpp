// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/goal_seek/goal_seek.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "frame/form/field_snapshot.h"
#include "frame/goal_seek/input_text.h"
#include "frame/numbers/fpu.h"
#include "frame/numbers/numbers.h"
#include "frame/goal_seek/ordered_double.h"
#include "frame/goal_seek/seek_sentences.h"
#include "frame/goal_seek/seek_inputs.h"

namespace calc {
namespace {

using Clock = std::chrono::steady_clock;

// How far, relative to the input, a shorter text may lie from the crossing: wide
// enough for a single-precision step (about 6E-8), narrow enough to stay at it.
constexpr double kShortenReach = 1e-6;

// Narrowing a crossing can show faults inside it, which makes a clean one
// elsewhere the better answer; a few rounds settle that.
constexpr int kMostNarrowings = 6;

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

std::string ButtonOf(const TForm& form, const SeekRequest& request) {
    return request.button.empty() ? DefaultSeekButton(form, request.result) : request.button;
}

// Where a press left R against V, in this order.
enum class Level { Below, On, Above, Fault };

struct Sample {
    SeekPoint point;
    Level level = Level::Fault;
    Extended value = 0;  // the result read as a number; not for a fault
};

// Two valid samples, by key, with no valid one between them and R on different
// levels: V is met or passed between them.
struct Crossing {
    std::int64_t low = 0;
    std::int64_t high = 0;
    bool acrossFaults = false;
    bool operator==(const Crossing&) const = default;
};

// One place where R meets or passes V: the crossing to narrow (while R stays on
// V, the end nearest the start) and the samples it spans.
struct Place {
    Crossing crossing;
    std::int64_t from = 0;
    std::int64_t to = 0;
};

// What stopped a search before it could finish.
enum class Stop { None, Budget, Cancel };

class Seeker {
public:
    Seeker(TForm& form, const SeekRequest& request)
        : form_(form), request_(request), separator_(form.Settings().decimalSeparator),
          button_(ButtonOf(form, request)), input_(FieldOf(request.input)), result_(FieldOf(request.result)),
          target_(ReadTarget(request.target, separator_)), began_(Clock::now()) {
        if (!form.HasHandler(button_)) {
            throw std::invalid_argument("no button named '" + button_ + "'");
        }
        if (&input_ == &result_) {
            throw std::invalid_argument("the field to change and the result are the same field");
        }
        if (const FieldEntry* entry = FindFieldEntry(form.Fields(), input_.Name());
            entry != nullptr && entry->writtenBy == button_) {
            throw std::invalid_argument(std::string(entry->key) + " is written by " + button_ +
                                        ", so it cannot be the field to change");
        }
        saved_ = TakeFieldSnapshot(form);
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
        ApplyFieldSnapshot(form_, saved_);
    }

    bool StopNow() {
        if (request_.cancel != nullptr && request_.cancel->load()) {
            stop_ = Stop::Cancel;
        } else if (std::chrono::duration<double>(Clock::now() - began_).count() > request_.budgetSeconds) {
            stop_ = Stop::Budget;
        }
        return stop_ != Stop::None;
    }

    Level LevelOf(Extended value) const {
        return value < target_ ? Level::Below : value == target_ ? Level::On : Level::Above;
    }

    // Presses the button with X set to text, every other field as the user left it.
    Sample EvaluateText(std::string text, double input) {
        ++evaluations_;
        RestoreTexts();
        input_.SetText(text);
        Sample sample;
        sample.point = {std::move(text), "", input};
        if (std::optional<std::string> fault = form_.Click(button_)) {
            lastFault_ = std::move(*fault);
            return sample;
        }
        sample.point.resultText = result_.Text();
        if (const std::optional<Extended> value = ReadResult(sample.point.resultText, separator_)) {
            sample.value = *value;
            sample.level = LevelOf(*value);
        }
        return sample;
    }

    // Each input is pressed once; the search keeps every result it saw.
    const Sample& Evaluate(double x) {
        const std::int64_t key = OrderedKey(x);
        if (const auto seen = samples_.find(key); seen != samples_.end()) {
            return seen->second;
        }
        return samples_.emplace(key, EvaluateText(ShortestInputText(x, separator_), x)).first->second;
    }

    const Sample& At(std::int64_t key) const { return samples_.at(key); }

    void TryInputs(const std::vector<double>& inputs, bool scanning);
    auto Rank(const Crossing& crossing) const;
    std::vector<Place> Places() const;
    const Place* BestOf(const std::vector<Place>& places) const;
    bool Narrowed(const Crossing& crossing) const;
    void Bisect(Crossing& crossing);
    std::optional<Crossing> Narrow();
    void Shorten(Sample& side, const Sample& across);
    std::optional<SeekPoint> Best() const;
    std::pair<Sample, Sample> Sides(const Crossing& crossing) const;
    void Answer(SeekOutcome& outcome, const Crossing& crossing, const SeekNames& names);

    TForm& form_;
    const SeekRequest& request_;
    std::string separator_;
    std::string button_;
    TEdit& input_;
    TEdit& result_;
    Extended target_;
    Clock::time_point began_;
    FieldSnapshot saved_;

    int evaluations_ = 0;
    Stop stop_ = Stop::None;
    double origin_ = 0;                        // X's value when the search began
    std::map<std::int64_t, Sample> samples_;   // every input pressed, by key, so in input order
    std::string lastFault_;                    // the error text of the last press that faulted
    std::optional<Crossing> unfinished_;       // a narrowing the budget or Cancel cut off
    SearchedRange searched_;
};

// Presses each input in turn; while scanning the binades, notes how far each
// sign has been tried.
void Seeker::TryInputs(const std::vector<double>& inputs, bool scanning) {
    for (const double x : inputs) {
        if (StopNow()) {
            return;
        }
        Evaluate(x);
        if (scanning && x != 0) {
            auto& range = std::signbit(x) == std::signbit(origin_) ? searched_.startSign : searched_.otherSign;
            range = range ? std::pair(std::min(range->first, x), std::max(range->second, x)) : std::pair(x, x);
        }
    }
}

// Smaller is better: inputs keep their sign while they can (a negative hull that
// shows "never" is no answer to how much hull survives), a clean crossing beats
// one across faults (a reload of 0 showing 0, then overflows, then huge outputs),
// and then the nearer to the start the better; far out, where distances round
// alike, the nearer in binades.
auto Seeker::Rank(const Crossing& crossing) const {
    const double low = At(crossing.low).point.input;
    const double high = At(crossing.high).point.input;
    const bool sameSign = std::signbit(origin_) ? high <= 0 : low >= 0;
    const auto distance = [this](double x) { return Abs(static_cast<Extended>(x) - origin_); };
    const std::int64_t start = OrderedKey(origin_);
    const auto steps = [start](std::int64_t key) {
        return start < key ? KeyDistance(start, key) : KeyDistance(key, start);
    };
    return std::make_tuple(!sameSign, crossing.acrossFaults, std::min(distance(low), distance(high)),
                           std::min(steps(crossing.low), steps(crossing.high)));
}

std::vector<Place> Seeker::Places() const {
    std::vector<std::int64_t> valid;
    std::vector<bool> faultBefore;  // a press faulted between valid[i - 1] and valid[i]
    bool fault = false;
    for (const auto& [key, sample] : samples_) {
        if (sample.level == Level::Fault) {
            fault = true;
            continue;
        }
        valid.push_back(key);
        faultBefore.push_back(fault);
        fault = false;
    }
    const auto level = [&](std::size_t i) { return At(valid[i]).level; };
    std::vector<Place> places;
    for (std::size_t i = 0; i < valid.size();) {
        if (level(i) != Level::On) {
            if (i + 1 < valid.size() && level(i + 1) != Level::On && level(i + 1) != level(i)) {
                places.push_back({{valid[i], valid[i + 1], faultBefore[i + 1]}, valid[i], valid[i + 1]});
            }
            ++i;
            continue;
        }
        // R stays on V from valid[i] to valid[last]: one place, entered or left at either end.
        std::size_t last = i;
        while (last + 1 < valid.size() && level(last + 1) == Level::On) {
            ++last;
        }
        std::optional<Crossing> enter;
        std::optional<Crossing> leave;
        if (i > 0) {
            enter = Crossing{valid[i - 1], valid[i], faultBefore[i]};
        }
        if (last + 1 < valid.size()) {
            leave = Crossing{valid[last], valid[last + 1], faultBefore[last + 1]};
        }
        if (enter || leave) {
            const Crossing& nearer = !leave || (enter && Rank(*enter) <= Rank(*leave)) ? *enter : *leave;
            places.push_back({nearer, enter ? enter->low : valid[i], leave ? leave->high : valid[last]});
        }
        i = last + 1;
    }
    return places;
}

const Place* Seeker::BestOf(const std::vector<Place>& places) const {
    const auto best = std::min_element(places.begin(), places.end(), [this](const Place& a, const Place& b) {
        return Rank(a.crossing) < Rank(b.crossing);
    });
    return best != places.end() ? &*best : nullptr;
}

// No untried double is left between either side and the samples next to it
// (the other side, or a press that faulted).
bool Seeker::Narrowed(const Crossing& crossing) const {
    const std::int64_t afterLow = std::next(samples_.find(crossing.low))->first;
    const std::int64_t beforeHigh = std::prev(samples_.find(crossing.high))->first;
    return KeyDistance(crossing.low, afterLow) <= 1 && KeyDistance(beforeHigh, crossing.high) <= 1;
}

// Halves the ordered doubles between the sides until they are neighbours. A
// press that faults inside is stepped around: only the stretches between each
// side and the nearest fault are searched further. A result on the third level
// (on V inside a jump over it) splits the crossing; the half nearer the start stays.
void Seeker::Bisect(Crossing& crossing) {
    while (!Narrowed(crossing) && !StopNow()) {
        const std::int64_t afterLow = std::next(samples_.find(crossing.low))->first;
        const std::int64_t beforeHigh = std::prev(samples_.find(crossing.high))->first;
        const std::int64_t middle = KeyDistance(crossing.low, afterLow) >= KeyDistance(beforeHigh, crossing.high)
                                        ? MidKey(crossing.low, afterLow)
                                        : MidKey(beforeHigh, crossing.high);
        const std::size_t known = samples_.size();
        const Sample& sample = Evaluate(FromOrderedKey(middle));
        if (samples_.size() == known) {
            return;  // the step cannot shrink further
        }
        if (sample.level == Level::Fault) {
            crossing.acrossFaults = true;
            continue;
        }
        const Level low = At(crossing.low).level;
        const Level high = At(crossing.high).level;
        const bool lowerHalf = sample.level == high || (sample.level != low && origin_ <= sample.point.input);
        (lowerHalf ? crossing.high : crossing.low) = middle;
        crossing.acrossFaults = std::next(samples_.find(crossing.low))->first != crossing.high;
    }
}

// Narrows the best crossing seen down to two neighbours, and again while that
// shows a better one. Nothing when no crossing was seen or the narrowing was cut off.
std::optional<Crossing> Seeker::Narrow() {
    std::optional<Crossing> narrowed;
    for (int round = 0; round < kMostNarrowings; ++round) {
        const std::vector<Place> places = Places();
        const Place* best = BestOf(places);
        if (best == nullptr) {
            return std::nullopt;
        }
        Crossing crossing = best->crossing;
        if (Narrowed(crossing)) {
            return crossing;
        }
        Bisect(crossing);
        if (stop_ != Stop::None) {
            unfinished_ = crossing;
            return std::nullopt;
        }
        narrowed = crossing;
    }
    return narrowed;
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
        if (sample.level == side.level && sample.point.resultText == side.point.resultText) {
            side.point = std::move(sample.point);
            return;
        }
    }
}

std::optional<SeekPoint> Seeker::Best() const {
    const auto wanted = [this](const Sample& sample) {
        switch (request_.side) {
            case SeekSide::AtLeast: return sample.level != Level::Below;
            case SeekSide::AtMost: return sample.level != Level::Above;
            case SeekSide::Nearest: return true;
        }
        return true;
    };
    const Sample* best = nullptr;
    for (const auto& [key, sample] : samples_) {
        if (sample.level == Level::Fault) {
            continue;
        }
        // Wanted side first, then nearest V, then nearest the start.
        const auto rank = [&](const Sample& s) {
            return std::make_tuple(!wanted(s), Abs(s.value - target_),
                                   Abs(static_cast<Extended>(s.point.input) - origin_));
        };
        if (best == nullptr || rank(sample) < rank(*best)) {
            best = &sample;
        }
    }
    return best != nullptr ? std::optional<SeekPoint>(best->point) : std::nullopt;
}

// The crossing's samples as (at most V, at least V).
std::pair<Sample, Sample> Seeker::Sides(const Crossing& crossing) const {
    const Sample& low = At(crossing.low);
    const Sample& high = At(crossing.high);
    return low.level < high.level ? std::pair(low, high) : std::pair(high, low);
}

void Seeker::Answer(SeekOutcome& outcome, const Crossing& crossing, const SeekNames& names) {
    auto [atMost, atLeast] = Sides(crossing);
    std::vector<std::string> notes;
    if (crossing.acrossFaults) {
        notes.push_back(FaultBetweenSentence(names, atMost.point, atLeast.point));
    }
    int others = 0;
    const Place* nearestOther = nullptr;
    const std::vector<Place> places = Places();
    for (const Place& place : places) {
        const bool answered = place.from <= crossing.low && crossing.high <= place.to;
        if (answered || place.crossing.acrossFaults) {
            continue;
        }
        ++others;
        if (nearestOther == nullptr || Rank(place.crossing) < Rank(nearestOther->crossing)) {
            nearestOther = &place;
        }
    }
    if (nearestOther != nullptr) {
        notes.push_back(OtherCrossingsSentence(names, others, At(nearestOther->from).point, At(nearestOther->to).point));
    }
    if (stop_ == Stop::Budget) {
        notes.push_back(unfinished_ ? StoppedSentence(names, false, evaluations_, request_.budgetSeconds,
                                                      Sides(*unfinished_).first.point,
                                                      Sides(*unfinished_).second.point, searched_, separator_)
                                    : ScanCutShortSentence(names, request_.budgetSeconds, searched_, separator_));
    }
    const Stop stopped = stop_;
    stop_ = Stop::None;
    Shorten(atMost, atLeast);
    Shorten(atLeast, atMost);
    stop_ = stopped;
    outcome.solved = true;
    outcome.status = SeekStatus::Solved;
    outcome.atMostSide = atMost.point;
    outcome.atLeastSide = atLeast.point;
    outcome.chosen = ChooseSide(outcome, request_.side, request_.target, separator_);
    for (const std::string& note : notes) {
        outcome.note += (outcome.note.empty() ? "" : " ") + note;
    }
}

SeekOutcome Seeker::Run() {
    const std::optional<double> current = ReadBackAsDouble(input_.Text(), separator_);
    origin_ = current.value_or(0);
    searched_.start = origin_;
    const SeekNames names{std::string(form_.KeyOf(input_)), std::string(form_.KeyOf(result_)), request_.target,
                          button_};

    // The crossing near the start first, so a search the budget cuts short
    // still answers; then every binade, for one nearer or cleaner, and others.
    Evaluate(origin_);
    TryInputs(InputsNearStart(origin_), false);
    std::optional<Crossing> answer = stop_ == Stop::None ? Narrow() : std::nullopt;
    TryInputs(InputsInEveryBinade(origin_), true);
    if (stop_ == Stop::None) {
        searched_.everyBinade = true;
        if (std::optional<Crossing> better = Narrow()) {
            answer = better;
        }
    }

    SeekOutcome outcome;
    outcome.button = button_;
    if (answer && stop_ != Stop::Cancel) {
        Answer(outcome, *answer, names);
    } else if (stop_ != Stop::None) {
        outcome.status = stop_ == Stop::Cancel ? SeekStatus::Cancelled : SeekStatus::OutOfTime;
        const std::optional<Crossing> between = answer ? answer : unfinished_;
        if (between) {
            const auto [atMost, atLeast] = Sides(*between);
            outcome.atMostSide = atMost.point;
            outcome.atLeastSide = atLeast.point;
        }
        outcome.best = Best();
        outcome.reason = StoppedSentence(names, stop_ == Stop::Cancel, evaluations_, request_.budgetSeconds,
                                         outcome.atMostSide, outcome.atLeastSide, searched_, separator_);
    } else {
        outcome.best = Best();
        const auto valid = std::find_if(samples_.begin(), samples_.end(),
                                        [](const auto& entry) { return entry.second.level != Level::Fault; });
        if (valid != samples_.end()) {
            // Without a crossing every result lies on the same level.
            const Level level = valid->second.level;
            const OneSide side = level == Level::Below ? OneSide::Below : level == Level::On ? OneSide::On : OneSide::Above;
            outcome.status = SeekStatus::NoCrossing;
            outcome.reason = NoCrossingSentence(names, side, searched_, outcome.best, separator_);
        } else {
            outcome.status = SeekStatus::FaultsEverywhere;
            outcome.reason = FaultsEverywhereSentence(names, lastFault_, searched_, separator_);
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
    if (!outcome.atMostSide || !outcome.atLeastSide) {
        return std::nullopt;
    }
    const std::optional<Extended> wanted = ReadResult(target, separator);
    const std::optional<Extended> above = ReadResult(outcome.atLeastSide->resultText, separator);
    const std::optional<Extended> below = ReadResult(outcome.atMostSide->resultText, separator);
    if (!wanted || !above || !below || *above == *wanted) {
        return outcome.atLeastSide;
    }
    if (*below == *wanted) {
        return outcome.atMostSide;
    }
    switch (side) {
        case SeekSide::AtLeast: return outcome.atLeastSide;
        case SeekSide::AtMost: return outcome.atMostSide;
        case SeekSide::Nearest:
            return Abs(*below - *wanted) < Abs(*above - *wanted) ? outcome.atMostSide
                                                                               : outcome.atLeastSide;
    }
    return outcome.atLeastSide;
}

void ApplySeekOutcome(TForm& form, const SeekRequest& request, const SeekOutcome& outcome) {
    if (outcome.chosen) {
        form.Field(request.input).SetText(outcome.chosen->inputText);
        form.Click(ButtonOf(form, request));
    }
}

}  // namespace calc
