// Run-time class records for the window classes: the templates create the
// program's document, frame and view by their class records.
#pragma once

#include "CObject.h"

// In the class body of a class that cannot be made by name.
#define MOTLOG_DECLARE_DYNAMIC(name)      \
 public:                                  \
  static const CRuntimeClass class##name; \
  const CRuntimeClass* GetRuntimeClass() const override;

#define MOTLOG_IMPLEMENT_DYNAMIC(name, base)                                     \
  const CRuntimeClass name::class##name = {#name, RUNTIME_CLASS(base), nullptr}; \
  const CRuntimeClass* name::GetRuntimeClass() const { return RUNTIME_CLASS(name); }

// In the class body of a class that its class record can create.
#define MOTLOG_DECLARE_DYNCREATE(name) \
  MOTLOG_DECLARE_DYNAMIC(name)         \
  static CObject* CreateObject();

#define MOTLOG_IMPLEMENT_DYNCREATE(name, base)                                               \
  CObject* name::CreateObject() { return new name; }                                         \
  const CRuntimeClass name::class##name = {#name, RUNTIME_CLASS(base), &name::CreateObject}; \
  const CRuntimeClass* name::GetRuntimeClass() const { return RUNTIME_CLASS(name); }
