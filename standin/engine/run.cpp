#include "standin/engine/run.h"
