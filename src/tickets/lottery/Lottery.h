#pragma once

// The whole lottery vocabulary in one include: kinds and codes, a sheet's marks, the entry table,
// the round in a text.
#include "CheckData.h"
#include "LotteryCodes.h"
#include "RoundText.h"
#include "SingleTable.h"
