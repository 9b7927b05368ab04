#include "chart_test_support.h"
