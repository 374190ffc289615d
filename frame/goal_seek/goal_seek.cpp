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

#include "frame/form/derived_results.h"
#include "frame/form/field_snapshot.h"
#include "frame/goal_seek/input_text.h"
#include "frame/numbers/fpu.h"
#include "frame/numbers/numbers.h"
#include "frame/goal_seek/ordered_double.h"
#include "frame/goal_seek/result_text.h"
#include "frame/goal_seek/seek_inputs.h"
#include "frame/goal_seek/seek_range.h"
#include "frame/goal_seek/seek_sentences.h"
#include "frame/goal_seek/step_multiple.h"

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

Extended ReadTarget(const SeekRequest& request, std::string_view separator) {
    if (!request.targetResult.empty()) {
        return 0;  // compared with another result, read after each press
    }
    const std::optional<Extended> value = ReadResult(request.target, separator);
    if (!value) {
        throw std::invalid_argument("'" + request.target + "' is not a number to seek");
    }
    return *value;
}

std::optional<Extended> ReadStep(const std::string& step, std::string_view separator) {
    if (step.empty()) {
        return std::nullopt;
    }
    const ParsedNumber parsed = ParseNumber(step, separator);
    if (!parsed.valid || !(parsed.value > 0) || !IsFinite(parsed.value)) {
        throw std::invalid_argument("'" + step + "' is no step: a step is a number above 0");
    }
    return parsed.value;
}

std::string ButtonOf(const TForm& form, const SeekRequest& request) {
    return request.button.empty() ? DefaultSeekButton(form, request.result) : request.button;
}

// Where a press left R against V, in this order.
enum class Level { Below, On, Above, Fault };

struct Sample {
    SeekPoint point;
    Level level = Level::Fault;
    bool infinite = false;  // R, or what it is compared with, shows "---"
};

// Two valid samples, by key, with no valid one between them and R on different
// levels: V is met or passed between them (or R jumps past it, see IsJump).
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
          button_(ButtonOf(form, request)), input_(FieldOf(request.input)), result_(ResultOf(request.result)),
          other_(request.targetResult.empty() ? std::string() : ResultOf(request.targetResult)),
          target_(ReadTarget(request, separator_)), step_(ReadStep(request.step, separator_)),
          range_(SearchRange(form, request.input, request.from, request.to)), began_(Clock::now()) {
        if (!form.HasHandler(button_)) {
            throw std::invalid_argument("no button named '" + button_ + "'");
        }
        if (form.FindField(result_) == &input_) {
            throw std::invalid_argument("the field to change and the result are the same field");
        }
        if (!other_.empty() && ResultKey(form, other_) == ResultKey(form, result_)) {
            throw std::invalid_argument("a result cannot meet itself: " + ResultKey(form, result_));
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

    // A name ReadResultText knows.
    std::string ResultOf(const std::string& name) const {
        if (!IsResultName(form_, name)) {
            throw std::invalid_argument(UnknownNameMessage(form_, name));
        }
        return name;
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

    static Level LevelOf(Extended value, Extended target) {
        return value < target ? Level::Below : value == target ? Level::On : Level::Above;
    }

    // Presses the button with X set to text, every other field as the user left it.
    Sample EvaluateText(std::string text, double input) {
        ++evaluations_;
        RestoreTexts();
        input_.SetText(text);
        Sample sample;
        sample.point.inputText = std::move(text);
        sample.point.input = input;
        if (std::optional<std::string> fault = form_.Click(button_)) {
            lastFault_ = std::move(*fault);
            return sample;
        }
        std::optional<Extended> target = target_;
        try {  // a result no field shows is computed here, and may fault as a press does
            sample.point.resultText = ReadResultText(form_, result_).value_or("");
            if (!other_.empty()) {
                sample.point.otherText = ReadResultText(form_, other_).value_or("");
                target = ReadResult(sample.point.otherText, separator_);
            }
        } catch (...) {
            lastFault_ = ErrorTextOfCurrentException();
            return sample;
        }
        const std::optional<Extended> value = ReadResult(sample.point.resultText, separator_);
        if (value && target) {
            sample.level = LevelOf(*value, *target);
            sample.infinite = IsInf(*value) || IsInf(*target);
            sample.point.gap = sample.level == Level::On ? Extended{0} : *value - *target;
        }
        return sample;
    }

    bool InRange(double x) const { return range_.lowest <= x && x <= range_.highest; }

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
    bool IsJump(const Crossing& crossing) const;
    std::vector<std::pair<std::int64_t, bool>> ValidSamples() const;
    std::vector<Place> Places() const;
    std::vector<Crossing> Jumps() const;
    std::optional<Crossing> NarrowJump();
    const Place* BestOf(const std::vector<Place>& places) const;
    bool Narrowed(const Crossing& crossing) const;
    void Bisect(Crossing& crossing);
    std::optional<Crossing> Narrow();
    void Shorten(Sample& side, const Sample& across);
    std::optional<SeekPoint> Best() const;
    std::pair<Sample, Sample> Sides(const Crossing& crossing) const;
    void Answer(SeekOutcome& outcome, const Crossing& crossing, const SeekNames& names);
    SteppedSide StepAway(const Sample& side, const Sample& across, bool atLeast);
    bool RoundToStep(SeekOutcome& outcome, const Sample& atMost, const Sample& atLeast, const SeekNames& names,
                     std::vector<std::string>& notes);

    TForm& form_;
    const SeekRequest& request_;
    std::string separator_;
    std::string button_;
    TEdit& input_;
    std::string result_;                       // R, by the name asked
    std::string other_;                        // O, when R is to meet another result
    Extended target_;                          // V, when R is to meet a number
    std::optional<Extended> step_;
    FieldDomain range_;                        // the inputs searched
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
        if (!InRange(x)) {
            continue;
        }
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
    const auto distance = [this](double x) { return Abs(static_cast<Extended>(x) - static_cast<Extended>(origin_)); };
    const std::int64_t start = OrderedKey(origin_);
    const auto steps = [start](std::int64_t key) {
        return start < key ? KeyDistance(start, key) : KeyDistance(key, start);
    };
    return std::make_tuple(!sameSign, crossing.acrossFaults, std::min(distance(low), distance(high)),
                           std::min(steps(crossing.low), steps(crossing.high)));
}

// A jump to or from "---" past V is no crossing: one side shows never (or is
// compared with never) and neither meets V. It is a crossing only when V itself
// is "---", or when the finite side reaches V.
bool Seeker::IsJump(const Crossing& crossing) const {
    const Sample& low = At(crossing.low);
    const Sample& high = At(crossing.high);
    return low.level != Level::On && high.level != Level::On && (low.infinite || high.infinite);
}

// The samples that did not fault, by key in input order, each with whether a
// press faulted between it and the one before.
std::vector<std::pair<std::int64_t, bool>> Seeker::ValidSamples() const {
    std::vector<std::pair<std::int64_t, bool>> valid;
    bool fault = false;
    for (const auto& [key, sample] : samples_) {
        if (sample.level == Level::Fault) {
            fault = true;
            continue;
        }
        valid.emplace_back(key, fault);
        fault = false;
    }
    return valid;
}

std::vector<Place> Seeker::Places() const {
    const std::vector<std::pair<std::int64_t, bool>> samples = ValidSamples();
    std::vector<std::int64_t> valid;
    std::vector<bool> faultBefore;  // a press faulted between valid[i - 1] and valid[i]
    for (const auto& [key, fault] : samples) {
        valid.push_back(key);
        faultBefore.push_back(fault);
    }
    const auto level = [&](std::size_t i) { return At(valid[i]).level; };
    std::vector<Place> places;
    for (std::size_t i = 0; i < valid.size();) {
        if (level(i) != Level::On) {
            if (i + 1 < valid.size() && level(i + 1) != Level::On && level(i + 1) != level(i)) {
                const Crossing crossing{valid[i], valid[i + 1], faultBefore[i + 1]};
                if (!IsJump(crossing)) {
                    places.push_back({crossing, valid[i], valid[i + 1]});
                }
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

std::vector<Crossing> Seeker::Jumps() const {
    const std::vector<std::pair<std::int64_t, bool>> valid = ValidSamples();
    std::vector<Crossing> jumps;
    for (std::size_t i = 1; i < valid.size(); ++i) {
        const Crossing pair{valid[i - 1].first, valid[i].first, valid[i].second};
        if (At(pair.low).level != At(pair.high).level && IsJump(pair)) {
            jumps.push_back(pair);
        }
    }
    return jumps;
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
            if (!IsJump(crossing)) {
                unfinished_ = crossing;
            }
            return std::nullopt;
        }
        if (IsJump(crossing)) {
            continue;  // R jumps to "---" inside it: no crossing there after all
        }
        narrowed = crossing;
    }
    return narrowed;
}

// Narrows the jump past V nearest the start, to say where it lies when nothing
// crosses V. Narrowing may show a real crossing inside it instead.
std::optional<Crossing> Seeker::NarrowJump() {
    for (int round = 0; round < kMostNarrowings && stop_ == Stop::None; ++round) {
        const std::vector<Crossing> jumps = Jumps();
        if (jumps.empty()) {
            return std::nullopt;
        }
        Crossing jump = *std::min_element(jumps.begin(), jumps.end(),
                                          [this](const Crossing& a, const Crossing& b) { return Rank(a) < Rank(b); });
        if (Narrowed(jump)) {
            return jump;
        }
        Bisect(jump);
    }
    return std::nullopt;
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
        // A result that meets V where it can, then the wanted side, then nearest V,
        // then nearest the start; "---" past V meets nothing.
        const auto rank = [&](const Sample& s) {
            return std::make_tuple(s.infinite && s.level != Level::On, !wanted(s), Abs(s.point.gap),
                                   Abs(static_cast<Extended>(s.point.input) - static_cast<Extended>(origin_)));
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

// One side of the crossing moved to the multiple of the step nearest it, away
// from the other side, and pressed there when that lies inside the range. It
// keeps its side when R is still on it there, and "---" only where V is "---".
SteppedSide Seeker::StepAway(const Sample& side, const Sample& across, bool atLeast) {
    SteppedSide stepped;
    stepped.multiple = StepMultiple(side.point.input, across.point.input, *step_);
    if (!stepped.multiple || !InRange(*stepped.multiple)) {
        return stepped;
    }
    const Sample sample = Evaluate(*stepped.multiple);
    stepped.pressed = sample.point;
    const bool sideKept = sample.level == Level::On || sample.level == (atLeast ? Level::Above : Level::Below);
    stepped.kept = sideKept && !(sample.infinite && sample.level != Level::On);
    return stepped;
}

// Answers with multiples of the step: both sides are moved (see StepAway) and
// said in a note, the chosen one first. False, with the outcome unsolved, when
// the asked side did not keep its side.
bool Seeker::RoundToStep(SeekOutcome& outcome, const Sample& atMost, const Sample& atLeast, const SeekNames& names,
                         std::vector<std::string>& notes) {
    const Stop stopped = stop_;
    stop_ = Stop::None;  // two presses more, whatever the budget
    const SteppedSide low = StepAway(atMost, atLeast, false);
    const SteppedSide high = StepAway(atLeast, atMost, true);
    stop_ = stopped;
    outcome.atMostSide = low.kept ? low.pressed : std::nullopt;
    outcome.atLeastSide = high.kept ? high.pressed : std::nullopt;
    outcome.chosen = ChooseSide(outcome, request_.side);
    const bool lowFirst = outcome.chosen && outcome.atMostSide && outcome.chosen->input == outcome.atMostSide->input;
    notes.insert(notes.begin(), lowFirst ? StepsSentence(names, low, high, searched_, separator_)
                                         : StepsSentence(names, high, low, searched_, separator_));
    if (outcome.chosen) {
        return true;
    }
    const bool atLeastAsked = request_.side != SeekSide::AtMost;
    const SteppedSide& asked = atLeastAsked ? high : low;
    outcome.status = asked.pressed ? SeekStatus::StepMissed : SeekStatus::StepOutside;
    outcome.reason = StepFailedSentence(names, request_.step, atLeastAsked, asked, atMost.point, atLeast.point,
                                        searched_, separator_);
    return false;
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
    outcome.atMostSide = atMost.point;
    outcome.atLeastSide = atLeast.point;
    outcome.chosen = ChooseSide(outcome, request_.side);
    const bool solved = !step_ || RoundToStep(outcome, atMost, atLeast, names, notes);
    outcome.solved = solved;
    if (solved) {
        outcome.status = SeekStatus::Solved;
    }
    for (const std::string& note : notes) {
        outcome.note += (outcome.note.empty() ? "" : " ") + note;
    }
}

SeekOutcome Seeker::Run() {
    const std::optional<double> current = ReadBackAsDouble(input_.Text(), separator_);
    origin_ = std::clamp(current.value_or(0), range_.lowest, range_.highest);
    searched_.start = origin_;
    searched_.from = range_.lowest;
    searched_.to = range_.highest;
    const SeekNames names{std::string(form_.KeyOf(input_)), ResultKey(form_, result_),
                          other_.empty() ? request_.target : ResultKey(form_, other_), button_, !other_.empty()};

    // The crossing near the start first, so a search the budget cuts short
    // still answers; then every binade, for one nearer or cleaner, and others.
    Evaluate(origin_);
    std::vector<double> nearStart = InputsNearStart(origin_);
    nearStart.insert(nearStart.end(), {range_.lowest, range_.highest});
    TryInputs(nearStart, false);
    std::optional<Crossing> answer = stop_ == Stop::None ? Narrow() : std::nullopt;
    TryInputs(InputsInEveryBinade(origin_), true);
    if (stop_ == Stop::None) {
        searched_.everyBinade = true;
        if (std::optional<Crossing> better = Narrow()) {
            answer = better;
        }
    }
    std::optional<Crossing> jump;
    if (!answer && stop_ == Stop::None) {
        jump = NarrowJump();
        if (std::optional<Crossing> inside = stop_ == Stop::None ? Narrow() : std::nullopt) {
            answer = inside;
        }
    }

    SeekOutcome outcome;
    outcome.button = button_;
    outcome.searchedFrom = range_.lowest;
    outcome.searchedTo = range_.highest;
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
        if (jump) {
            outcome.status = SeekStatus::NoCrossing;
            Sample before = At(jump->low);
            Sample after = At(jump->high);
            Shorten(before, after);
            Shorten(after, before);
            outcome.jump = SeekJump{before.point, after.point};
            outcome.reason = JumpSentence(names, *outcome.jump, static_cast<int>(Jumps().size()) - 1, searched_,
                                          separator_);
        } else if (valid != samples_.end()) {
            // Without a crossing or a jump every result lies on the same level.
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

std::optional<SeekPoint> ChooseSide(const SeekOutcome& outcome, SeekSide side) {
    const std::optional<SeekPoint>& low = outcome.atMostSide;
    const std::optional<SeekPoint>& high = outcome.atLeastSide;
    if (high && high->gap == Extended{0}) {
        return high;
    }
    if (low && low->gap == Extended{0}) {
        return low;
    }
    switch (side) {
        case SeekSide::AtLeast: return high;
        case SeekSide::AtMost: return low;
        case SeekSide::Nearest:
            if (!low || !high) {
                return low ? low : high;
            }
            return Abs(low->gap) < Abs(high->gap) ? low : high;
    }
    return high;
}

std::optional<SeekPoint> ChooseSide(const SeekOutcome& outcome, SeekSide side, std::string_view, std::string_view) {
    return ChooseSide(outcome, side);
}

void ApplySeekOutcome(TForm& form, const SeekRequest& request, const SeekOutcome& outcome) {
    if (outcome.chosen) {
        form.Field(request.input).SetText(outcome.chosen->inputText);
        form.Click(ButtonOf(form, request));
    }
}

}  // namespace calc
