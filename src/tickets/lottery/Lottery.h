#pragma once

// The whole lottery vocabulary in one include: kinds and codes, a sheet's marks, the entry table.
#include "CheckData.h"
#include "LotteryCodes.h"
#include "SingleTable.h"
