#pragma once
// Makes the rate-us manager and prompt known to content.
namespace game {
void RegisterRateUsTypes();
}
