#include "standin/core/database.h"
