#include "host/report.h"
