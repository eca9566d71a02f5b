#include "KX/KXString.h"
