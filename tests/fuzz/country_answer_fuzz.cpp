// Fuzz target of the geolocation answer reader: answers are outside input, so no body may crash the
// reader, and whatever it returns is a code of two ASCII letters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/country/country_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    for (std::string_view field : {"", "countryCode", "country_code", "country"})
        if (auto code = game::ParseCountryAnswer(body, field); code && !game::IsCountryCode(*code))
            std::abort();
    return 0;
}
