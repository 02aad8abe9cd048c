// The font and the interior of a block of cells. A property in which the cells differ reads as null.
#pragma once

#include "standin/application/worksheet.h"

namespace standin {

ComPtr<ModelObject> MakeFont(Worksheet& sheet, const Area& area);
ComPtr<ModelObject> MakeInterior(Worksheet& sheet, const Area& area);

}  // namespace standin
