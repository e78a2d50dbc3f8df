#include "services/country/country_answer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace game {
namespace {

struct AnswerCase {
    const char* what;
    std::string body;
    std::string field;
    std::optional<std::string> code;
};

std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(CountryAnswer, ReadsOnlyAValidCodeFromAnyBody) {
    using namespace std::string_literals;
    const AnswerCase cases[] = {
        {"plain two letters", "DE", "", "DE"},
        {"plain with a line end", "fr\r\n", "", "fr"},
        {"plain empty", "", "", std::nullopt},
        {"plain three letters", "DEU", "", std::nullopt},
        {"plain digits", "12", "", std::nullopt},
        {"plain inner space", "D E", "", std::nullopt},
        {"plain non-ASCII letters", "\xc3\x9c\xc3\x9c", "", std::nullopt},
        {"plain NUL", "D\0"s, "", std::nullopt},
        {"plain JSON body", R"({"country":"DE"})", "", std::nullopt},
        {"JSON field", R"({"ip":"x","countryCode":"US"})", "countryCode", "US"},
        {"JSON other field only", R"({"country_code":"US"})", "countryCode", std::nullopt},
        {"JSON empty value", R"({"countryCode":""})", "countryCode", std::nullopt},
        {"JSON number value", R"({"country":49})", "country", std::nullopt},
        {"JSON null value", R"({"country":null})", "country", std::nullopt},
        {"JSON object value", R"({"country":{"code":"DE"}})", "country", std::nullopt},
        {"JSON long name", R"({"country":"Germany"})", "country", std::nullopt},
        {"JSON field only nested", R"({"location":{"country":"DE"}})", "country", std::nullopt},
        {"JSON array", R"(["DE"])", "country", std::nullopt},
        {"JSON string", R"("DE")", "country", std::nullopt},
        {"truncated JSON", R"({"country":"D)", "country", std::nullopt},
        {"truncated after value", R"({"country":"DE")", "country", std::nullopt},
        {"trailing garbage", R"({"country":"DE"} x)", "country", std::nullopt},
        {"HTML page", "<html><body>502</body></html>", "country", std::nullopt},
        {"binary", "\x00\xff\xfe{\x01"s, "country", std::nullopt},
        {"invalid UTF-8 value", "{\"country\":\"\xff\xfe\"}", "country", std::nullopt},
        {"escaped letters", R"({"country":"\u0044\u0045"})", "country", "DE"},
        {"deep nesting beside the field", R"({"country":"NL","x":)" + Nested(5000) + "}", "country", "NL"},
        {"deep nesting alone", Nested(kMaxCountryAnswerBytes / 2), "country", std::nullopt},
        {"huge body", R"({"country":"DE","pad":")" + std::string(kMaxCountryAnswerBytes, 'a') + "\"}",
         "country", std::nullopt},
        {"huge plain body", std::string(kMaxCountryAnswerBytes + 1, ' ') + "DE", "", std::nullopt},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ParseCountryAnswer(c.body, c.field), c.code);
    }
}

TEST(CountryAnswer, CodeIsTwoAsciiLetters) {
    for (const char* good : {"DE", "us", "Gb"}) EXPECT_TRUE(IsCountryCode(good)) << good;
    for (const char* bad : {"", "-", "D", "DEU", "D1", "@A", "[Z", "`a", "{z", "D-"})
        EXPECT_FALSE(IsCountryCode(bad)) << bad;
}

}  // namespace
}  // namespace game
