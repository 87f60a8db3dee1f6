#include "host/classification.h"
