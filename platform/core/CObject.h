// CObject and its run-time class records: the base of every stored class.
// A class registered with MOTLOG_IMPLEMENT_SERIAL can be created by name when
// an archive names it.
#pragma once

#include <memory>
#include <string_view>

class CArchive;
class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  const CRuntimeClass* m_pBaseClass;
  CObject* (*m_pfnCreateObject)();  // null for classes that cannot be made by name

  bool IsDerivedFrom(const CRuntimeClass* base) const;
  // REQUIRES: m_pfnCreateObject is not null.
  std::unique_ptr<CObject> CreateObject() const;

  // The registered class of exactly that name (case-sensitive), or null.
  static const CRuntimeClass* FromName(std::string_view name);
  // Adds a class to the registry; later registrations of the same name are ignored.
  static void Register(const CRuntimeClass* cls);
};

class CObject {
 public:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
  virtual ~CObject() = default;

  virtual const CRuntimeClass* GetRuntimeClass() const;
  virtual void Serialize(CArchive& ar);

  bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

  static const CRuntimeClass classCObject;
};

#define RUNTIME_CLASS(name) (&name::class##name)

// In the class body: the run-time class record and the factory.
#define MOTLOG_DECLARE_SERIAL(name)                      \
 public:                                                 \
  static const CRuntimeClass class##name;                \
  const CRuntimeClass* GetRuntimeClass() const override; \
  static CObject* CreateObject();

// In one source file: defines the record and registers the class by name.
#define MOTLOG_IMPLEMENT_SERIAL(name, base)                                                  \
  CObject* name::CreateObject() { return new name; }                                         \
  const CRuntimeClass name::class##name = {#name, RUNTIME_CLASS(base), &name::CreateObject}; \
  const CRuntimeClass* name::GetRuntimeClass() const { return RUNTIME_CLASS(name); }         \
  static const bool kRegistered##name = (CRuntimeClass::Register(RUNTIME_CLASS(name)), true);
