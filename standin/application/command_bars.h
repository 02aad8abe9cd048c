// The command bars. There are none to show: only switches for the commands "Copy" and "Cut", which start enabled.
#pragma once

#include "standin/application/model_object.h"

namespace standin {

ComPtr<ModelObject> MakeCommandBars();

}  // namespace standin
