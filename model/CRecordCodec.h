// CRecordCodec: the bytes of fill-ups and service visits in a profile file,
// read and written in one pass over a buffer instead of field by field.
// It reads only the forms this program writes; anything else it leaves to
// the records' own Serialize, which reads every form and names what is wrong.
#pragma once

#include <cstddef>
#include <string_view>

class CArchive;
class CRecordBase;
class CRecordStore;

class CRecordCodec {
 public:
  // The next element of a record list, when it is a fill-up or a service
  // visit of a class already described in the archive and written in the
  // forms this program writes: placed in `store`, the archive moved past it.
  // Otherwise null, the archive left where it was.
  static CRecordBase* Read(CArchive& ar, CRecordStore& store);
  // Writes `record` exactly as CArchive::WriteObject does.
  static void Write(CArchive& ar, const CRecordBase& record);
  // How many bytes Write writes for `record`, besides its tag.
  static std::size_t StoredBytes(const CRecordBase& record);

 private:
  // StoredBytes, with the record's texts put in `texts` (room for a service
  // visit's); 0 for a record that Write leaves to WriteObject.
  static std::size_t Measure(const CRecordBase& record, std::u16string_view* texts);
};
