/*
 * Names a value's kind with its article, such as "an integer", for messages; any other kind reads
 * "a value".
 */
#include "platform/core/classes/Value.h"

const char* TValue::KindName() const {
    switch (kind) {
        case Integer: return "an integer";
        case Float: return "a number";
        case String: return "a string";
        case Identifier: return "an identifier";
        case Set: return "a set";
        case List: return "a string list";
        case Binary: return "binary data";
    }
    return "a value";
}
