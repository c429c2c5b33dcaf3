/*
 * Walks the base-class links to answer type questions, and keeps a process-wide map from class
 * name to record, so that objects can be created from a name.
 */
#include "CObject.h"

#include <string>
#include <unordered_map>

namespace {
// Being a function-local static, the map is built on first use, so registrations that run during
// static initialization find it ready.
std::unordered_map<std::string_view, const CRuntimeClass*>& Registry() {
  static std::unordered_map<std::string_view, const CRuntimeClass*> registry;
  return registry;
}
}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
    if (c == base) return true;
  }
  return false;
}

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const {
  return std::unique_ptr<CObject>(m_pfnCreateObject());
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name) {
  const auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

void CRuntimeClass::Register(const CRuntimeClass* cls) {
  Registry().emplace(std::string_view(cls->m_lpszClassName), cls);
}
