#pragma once
// Deletes an inner control that a field of its composite points to, clearing the field
// first: taking the control's window down may bring a mouse leave or a focus change to the
// composite, which must not reach a control half deleted. Nothing happens when it is null.
template <class T>
void FreeInner(T*& Field) {
    T* doomed = Field;
    Field = nullptr;
    delete doomed;
}
