/*
 * Copies one string into another and gives back the new text and length.
 */
#pragma once

#include "KX/KXString.h"

inline const char* KXString__deepCopy(KXString* self, const KXString& source, const char*, int* length)
{
    self->deepCopy(source);
    *length = self->length();
    return self->getData();
}
