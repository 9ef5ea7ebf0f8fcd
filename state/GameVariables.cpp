#include "state/GameVariables.h"
