#include "customrooms/level_object.hpp"
