#include "KX/KXEngine.h"
