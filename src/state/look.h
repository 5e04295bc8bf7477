// The light and the dark look: the dark one follows the system's dark mode.
#pragma once

namespace trivelda {

enum class look { light, dark };

}  // namespace trivelda
