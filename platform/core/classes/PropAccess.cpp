/*
 * Gives every getter and setter of TPropAccess a body that throws std::logic_error. A subclass
 * then overrides only the pair for its property's kind, and any other call fails at run time.
 */
#include "platform/core/classes/PropAccess.h"

#include <stdexcept>

namespace {
// Because it is [[noreturn]], the non-void bodies below need no return value. The message names no
// property because the base class knows none.
[[noreturn]] void WrongKind() { throw std::logic_error("a property reached as a kind it is not"); }
}  // namespace

std::int64_t TPropAccess::GetOrd(TObject*) const { WrongKind(); }
void TPropAccess::SetOrd(TObject*, std::int64_t) const { WrongKind(); }
double TPropAccess::GetFloat(TObject*) const { WrongKind(); }
void TPropAccess::SetFloat(TObject*, double) const { WrongKind(); }
std::string TPropAccess::GetStr(TObject*) const { WrongKind(); }
void TPropAccess::SetStr(TObject*, const std::string&) const { WrongKind(); }
TPersistent* TPropAccess::GetObj(TObject*) const { WrongKind(); }
TComponent* TPropAccess::GetRef(TObject*) const { WrongKind(); }
void TPropAccess::SetRef(TObject*, TComponent*) const { WrongKind(); }
std::string TPropAccess::GetEventName(TObject*) const { WrongKind(); }
bool TPropAccess::SetEvent(TObject*, const std::any&) const { WrongKind(); }
std::vector<std::uint8_t> TPropAccess::GetBin(TObject*) const { WrongKind(); }
void TPropAccess::SetBin(TObject*, const std::vector<std::uint8_t>&) const { WrongKind(); }
std::vector<std::string> TPropAccess::GetList(TObject*) const { WrongKind(); }
void TPropAccess::SetList(TObject*, const std::vector<std::string>&) const { WrongKind(); }
