#pragma once
// How the form reader and writer reach one published property of an instance: the getter
// and setter of the property's kind, which the class builder overrides. The others refuse,
// as a caller asks for a property's kind before its value.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

class TObject;
class TPersistent;
class TComponent;

class TPropAccess {
public:
    virtual ~TPropAccess() = default;
    TPropAccess() = default;
    TPropAccess(const TPropAccess&) = delete;
    TPropAccess& operator=(const TPropAccess&) = delete;

    // Ordinal, Enum and Set (a set as its mask).
    virtual std::int64_t GetOrd(TObject* o) const;
    virtual void SetOrd(TObject* o, std::int64_t value) const;
    virtual double GetFloat(TObject* o) const;
    virtual void SetFloat(TObject* o, double value) const;
    virtual std::string GetStr(TObject* o) const;
    virtual void SetStr(TObject* o, const std::string& value) const;
    virtual TPersistent* GetObj(TObject* o) const;
    virtual TComponent* GetRef(TObject* o) const;
    virtual void SetRef(TObject* o, TComponent* value) const;
    virtual std::string GetEventName(TObject* o) const;
    virtual bool SetEvent(TObject* o, const std::any& value) const;  // false: wrong signature
    virtual std::vector<std::uint8_t> GetBin(TObject* o) const;
    virtual void SetBin(TObject* o, const std::vector<std::uint8_t>& value) const;
    virtual std::vector<std::string> GetList(TObject* o) const;
    virtual void SetList(TObject* o, const std::vector<std::string>& value) const;
};
