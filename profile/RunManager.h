#pragma once

// The run history lives beside its record type and its file format.
#include "profile/RunHistory.h"
