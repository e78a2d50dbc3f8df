/*
 * Does letter arithmetic, weighted index lookup, text parsing and transform resets, keeping no
 * state between calls. Text or numbers it cannot use are logged and answered with a fallback, such
 * as the unchanged text, -1 or a shorter list. Both alphabetic additions share one routine and
 * differ in their first letter and logged name, while the header's weighted pick hands its weights
 * and scaled draw to the index lookup here.
 */
#include "core/utils/extensions.h"

#include <cctype>

#include "engine/core/application.h"
#include "engine/core/transform.h"

namespace game {

namespace {

std::string AlphabeticAddition(std::string_view source, int amount, char first, const char* caller) {
    const char last = static_cast<char>(first + 25);
    const bool lettersOnly =
        std::all_of(source.begin(), source.end(), [&](char c) { return c >= first && c <= last; });
    if (!lettersOnly || amount < 0) {
        engine::Debug::LogError(std::string(caller) + " --> cannot add " + std::to_string(amount) + " to \"" +
                                std::string(source) + "\"");
        return std::string(source);
    }
    // Digits 1..26 (there is no zero letter), added from the right with the carry moving left; a carry
    // left over after the first letter becomes new letters in front.
    std::string out(source);
    long long carry = amount;
    for (std::size_t i = out.size(); i > 0 && carry > 0; --i) {
        // "AZ" + 1: Z is 26, so v is 27, which leaves digit 1 (A) and carry 1; A then becomes 2
        // (B), giving "BA".
        const long long v = (out[i - 1] - first + 1) + carry;
        // Taking 1 off before the remainder keeps the digit in 1..26: v = 52 gives 26 with carry
        // 1, where a plain remainder would give 0.
        const long long digit = (v - 1) % 26 + 1;
        out[i - 1] = static_cast<char>(first + digit - 1);
        carry = (v - digit) / 26;
    }
    std::string front;
    // An empty source passes the letter check and is built wholly here: 28 gives B with carry 1,
    // then A in front, so "AB".
    while (carry > 0) {
        const long long digit = (carry - 1) % 26 + 1;
        front.insert(front.begin(), static_cast<char>(first + digit - 1));
        carry = (carry - digit) / 26;
    }
    return front + out;
}

bool IsUpper(char c) {
    // The cast matters because isupper is undefined for negative values other than EOF, which a
    // signed char can hold.
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

bool Extensions::ReturnProbabilityResult(float probability) {
    return probability >= engine::Random::Range(0.0f, 100.0f);
}

// `weights` must not be empty, or size() - 1 would wrap around; the weighted pick returns before
// calling for an empty list. With weights {2, 0, 3} and target 2.5 the sum goes 2, then 5, giving
// index 2.
std::size_t Extensions::IndexReaching(const std::vector<float>& weights, float target) {
    float running = 0;
    std::size_t lastDrawable = weights.size() - 1;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Without this skip, a target of 0 would be reached at once by a leading item of weight 0.
        if (weights[i] <= 0) continue;
        running += weights[i];
        lastDrawable = i;
        if (running >= target) return i;
    }
    // Rounding left the running sum just below the target.
    return lastDrawable;
}

std::vector<int> Extensions::ParseStringListValuesToInts(const std::vector<std::string>& list) {
    std::vector<int> out;
    out.reserve(list.size());
    for (const std::string& text : list) {
        if (text.empty()) continue;
        if (auto v = engine::invariant::ParseInt(text)) {
            out.push_back(*v);
        } else {
            engine::Debug::LogError("ParseStringListValuesToInts --> \"" + text + "\" is not an integer");
        }
    }
    return out;
}

std::vector<float> Extensions::ParseStringListValuesToFloats(const std::vector<std::string>& list) {
    std::vector<float> out;
    out.reserve(list.size());
    for (const std::string& text : list) {
        if (auto v = engine::invariant::ParseFloat(text)) {
            out.push_back(*v);
        } else {
            engine::Debug::LogError("ParseStringListValuesToFloats --> \"" + text + "\" is not a number");
        }
    }
    return out;
}

int Extensions::CountOf(std::string_view str, char target) {
    return static_cast<int>(std::count(str.begin(), str.end(), target));
}

int Extensions::ReturnNumberAtIndex(long long number, int index) {
    const std::string text = std::to_string(number);
    // The range tests come first so that the character is read only at a valid index. Positions
    // count from the left and include a minus sign: -123 at index 1 gives 1.
    if (index < 0 || static_cast<std::size_t>(index) >= text.size() ||
        !std::isdigit(static_cast<unsigned char>(text[static_cast<std::size_t>(index)]))) {
        engine::Debug::LogError("ReturnNumberAtIndex --> no digit at index " + std::to_string(index) +
                                " of " + text);
        return -1;
    }
    return text[static_cast<std::size_t>(index)] - '0';
}

std::string Extensions::UpperCaseAlphabeticAddition(std::string_view sourceString, int amount) {
    return AlphabeticAddition(sourceString, amount, 'A', "UpperCaseAlphabeticAddition");
}

std::string Extensions::LowerCaseAlphabeticAddition(std::string_view sourceString, int amount) {
    return AlphabeticAddition(sourceString, amount, 'a', "LowerCaseAlphabeticAddition");
}

std::vector<std::string> Extensions::SeparateCamelCaseWise(std::string_view originalString) {
    if (originalString.empty()) return {};
    // Anything that is not an upper-case letter, digits included, counts as the other case.
    // "HelloWorld" therefore gives {"H", "e"}.
    const bool upper = IsUpper(originalString.front());
    std::size_t end = 1;
    while (end < originalString.size() && IsUpper(originalString[end]) == upper) ++end;
    std::vector<std::string> parts{std::string(originalString.substr(0, end))};
    if (end < originalString.size()) parts.emplace_back(1, originalString[end]);
    return parts;
}

void Extensions::ResetTransformExtension(engine::Transform* t) {
    if (!t) return;
    t->SetPosition(glm::vec3(0));
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    t->SetLocalRotation(glm::quat(1, 0, 0, 0));
    t->SetLocalScale(glm::vec3(1));
}

void Extensions::ResetLocalTransform(engine::Transform* t) {
    if (!t) return;
    t->SetLocalPosition(glm::vec3(0));
    t->SetLocalRotation(glm::quat(1, 0, 0, 0));
    t->SetLocalScale(glm::vec3(1));
}

}  // namespace game
