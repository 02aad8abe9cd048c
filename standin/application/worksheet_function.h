// Sum, Average and Max, over numbers, arrays and ranges.
#pragma once

#include "standin/application/model_object.h"

namespace standin {

ComPtr<ModelObject> MakeWorksheetFunction();

}  // namespace standin
