#pragma once
// Makes the training-day screen, its bars and day signs known to content.
namespace game {
void RegisterTrainingDayTypes();
}
