// What a script sees: each function puts one part of the script API on the global object or
// on the object on top of the stack.
#pragma once

#include "duktape.h"

namespace k316js {

// The operations of TJGdata on the object on top of the stack (jg): every public S_ and A_
// operation, the lifecycle and order-list operations, OpenTempFile and SaveTempFile.
void BindOperations(duk_context* ctx);
// The fields of TJGdata on jg: settings, current attributes, counters, aCol and aSCol.
void BindFields(duk_context* ctx);
// The lists of TJGdata on jg (EntLine, EntNo, t_Mem, LayName, ...), read and written in place.
void BindLists(duk_context* ctx);
// The global MyFunc with the helpers that make sense in a script.
void BindHelpers(duk_context* ctx);
// The global DazIvuve with the entity walk: ForEachEntity, VisitEntity, AttrOf, EraseIf,
// Transform and TTransform, Extent, GroupScale, PaperToDrawing and DrawingToPaper, the views
// and the kind codes.
void BindWalk(duk_context* ctx);
// The global k316: args, readText, writeText, and the global print.
void BindSandbox(duk_context* ctx);
// On k316 (after BindSandbox): number and arguments, the numbers a user typed, checked.
void BindNumbers(duk_context* ctx);
// k316.writeText on the object on top of the stack (k316).
void BindWriteText(duk_context* ctx);
// Replaces the object on top of the stack (jg, DazIvuve, ...) by one whose members that it does
// not have are a TypeError "name has no member X (did you mean Y?)" when read or written.
void GuardMembers(duk_context* ctx, const char* name);

}  // namespace k316js
