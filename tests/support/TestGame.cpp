#include "TestGame.h"
