/*
 * Holds the one Settings object, made on first use and shared by reference.
 */
#include "App/Support/Settings.h"

Settings& settings()
{
    static Settings instance;
    return instance;
}
