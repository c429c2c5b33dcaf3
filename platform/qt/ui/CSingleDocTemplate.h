// CSingleDocTemplate: ties the document, the main frame and the view of a
// single-document program together. One document lives for the whole run;
// New and Open reuse it.
#pragma once

#include <memory>

#include "CCmdTarget.h"
#include "CString.h"

class CDocument;
class CFrameWnd;

class CSingleDocTemplate : public CCmdTarget {
  MOTLOG_DECLARE_DYNAMIC(CSingleDocTemplate)

 public:
  // `nIDResource` names the frame's resources and the document string: the
  // seven fields window title, document name, new-file name, filter name,
  // filter extension, file-type id and file-type name, separated by "\n".
  CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                     const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);
  ~CSingleDocTemplate() override;

  enum DocStringIndex {
    windowTitle,
    docName,
    fileNewName,
    filterName,
    filterExt,
    regFileTypeId,
    regFileTypeName,
  };
  CString GetDocString(DocStringIndex index) const;

  // Empty `path`: the new-document action (OnNewDocument); otherwise opens
  // the file (OnOpenDocument). The first call makes the document, the frame
  // and the view. Null when that failed; a first failure leaves nothing.
  CDocument* OpenDocumentFile(const CString& path);

  CDocument* GetDocument() const { return m_pDocument.get(); }
  CFrameWnd* GetFrame() const { return m_pFrame.get(); }
  UINT GetResourceID() const { return m_nIDResource; }

 private:
  BOOL CreateWindows();

  UINT m_nIDResource;
  const CRuntimeClass* m_pDocClass;
  const CRuntimeClass* m_pFrameClass;
  const CRuntimeClass* m_pViewClass;
  std::unique_ptr<CFrameWnd> m_pFrame;
  std::unique_ptr<CDocument> m_pDocument;
};
