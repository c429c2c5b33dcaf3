/*
 * Builds the document and frame from their runtime classes on the first open, then runs later
 * opens on the same pair. A null m_pDocument marks the first call, so a failed first call clears
 * both and the next one starts afresh.
 */
#include "CSingleDocTemplate.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "CResources.h"
#include "CView.h"
#include "CWinApp.h"

MOTLOG_IMPLEMENT_DYNAMIC(CSingleDocTemplate, CCmdTarget)

namespace {
// Ownership passes on only if the cast succeeds; an object of the wrong type is deleted here and
// null returned.
template <typename T>
std::unique_ptr<T> Create(const CRuntimeClass* cls) {
  if (cls == nullptr || cls->m_pfnCreateObject == nullptr) return nullptr;
  std::unique_ptr<CObject> object = cls->CreateObject();
  if (auto* typed = dynamic_cast<T*>(object.get())) {
    object.release();
    return std::unique_ptr<T>(typed);
  }
  return nullptr;
}
}  // namespace

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass,
                                       const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource),
      m_pDocClass(pDocClass),
      m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() {
  // The view goes with the frame, before the document it shows.
  m_pFrame.reset();
  m_pDocument.reset();
}

// Skips `index` line breaks, then cuts at the next one. For "ab\ncd\nef" and index 1, start
// becomes 3 and end is 5, giving "cd". The last field runs to the end of the string; a missing one
// is empty.
CString CSingleDocTemplate::GetDocString(DocStringIndex index) const {
  const CString all = CResources::LoadString(m_nIDResource);
  int start = 0;
  for (int i = 0; i < index; ++i) {
    const int next = all.Find(u'\n', start);
    if (next < 0) return CString();
    start = next + 1;
  }
  const int end = all.Find(u'\n', start);
  return end < 0 ? all.Mid(start) : all.Mid(start, end - start);
}

BOOL CSingleDocTemplate::CreateWindows() {
  m_pDocument = Create<CDocument>(m_pDocClass);
  m_pFrame = Create<CFrameWnd>(m_pFrameClass);
  if (m_pDocument == nullptr || m_pFrame == nullptr) return FALSE;
  m_pDocument->SetDocTemplate(this);
  return m_pFrame->LoadFrame(m_nIDResource, m_pDocument.get(), m_pViewClass);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const CString& path) {
  const bool first = m_pDocument == nullptr;
  if (first && !CreateWindows()) {
    m_pFrame.reset();
    m_pDocument.reset();
    return nullptr;
  }
  // A refusal here keeps the current document and skips the open.
  if (!first && !m_pDocument->SaveModified()) return nullptr;
  const BOOL ok = path.IsEmpty() ? m_pDocument->OnNewDocument() : m_pDocument->OnOpenDocument(path);
  if (!ok) {
    if (first) {
      m_pFrame.reset();
      m_pDocument.reset();
    }
    return nullptr;
  }
  // Set only after a successful open, so a failed one does not rename the document here.
  if (!path.IsEmpty()) m_pDocument->SetPathName(path);
  if (CWinApp* app = AfxGetApp()) app->m_pMainWnd = m_pFrame.get();
  // The view gets its initial update once, after the document has its content.
  if (first) {
    if (CView* view = m_pFrame->GetActiveView()) view->OnInitialUpdate();
  }
  m_pFrame->OnUpdateFrameTitle();
  return m_pDocument.get();
}
