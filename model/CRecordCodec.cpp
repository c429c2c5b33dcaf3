/*
 * Turns fill-ups and service visits into archive bytes and back through a flat buffer. Reading
 * decodes a whole record from peeked bytes into locals, and only when everything fits does it
 * allocate the record in the store and move the archive; an early null therefore leaves nothing to
 * undo. Writing measures the record first, asks the archive for exactly that room and fills it.
 * Read, Write and the Serialize methods must agree on field order, and the size constants on the
 * fields written.
 */
#include "CRecordCodec.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>

#include "CArchive.h"
#include "CFuelMileageRecord.h"
#include "CMaintenanceRecord.h"
#include "CRecordStore.h"
#include "LittleEndian.h"

namespace {
// The store aligns its room for 8-byte members.
static_assert(alignof(CFuelMileageRecord) <= 8 && alignof(CMaintenanceRecord) <= 8);

// Records longer than this are read by their own Serialize.
constexpr std::size_t kLookAhead = 4096;

// A bounded reader over the bytes at hand; a read that does not fit, or a
// form it does not take, clears `ok`.
struct Reader {
  const BYTE* p;
  const BYTE* end;
  bool ok = true;

  // Failure sticks: once `ok` is false, later reads yield zeros or empty texts. Callers can thus
  // read a run of fields and test `ok` once, before they use the values.
  bool Has(std::size_t n) {
    ok = ok && static_cast<std::size_t>(end - p) >= n;
    return ok;
  }
  DWORD Dword() {
    if (!Has(4)) return 0;
    const DWORD v = LittleEndian::LoadDword(p);
    p += 4;
    return v;
  }
  float Float() { return std::bit_cast<float>(Dword()); }
  CTime Time() { return CTime(Dword()); }
  // A 16-bit text with a byte or word length, as CArchive writes it.
  CRecordTexts::StoredText Text() {
    if (!Has(4) || p[0] != 0xFF || p[1] != 0xFE || p[2] != 0xFF) {
      ok = false;
      return {};
    }
    // A length byte of 0xFF says that a word holds the length: 300 units come as FF 2C 01,
    // followed by 600 bytes of text.
    std::size_t length = p[3];
    p += 4;
    if (length == 0xFF) {
      if (!Has(2)) return {};
      length = LittleEndian::LoadWord(p);
      p += 2;
      // The word 0xFFFF announces a longer length form, which is left to Serialize; clearing `ok`
      // makes the next Has fail.
      if (length >= 0xFFFE) ok = false;
    }
    if (!Has(2 * length)) return {};
    // Refers to the peeked bytes without copying the text.
    const CRecordTexts::StoredText text{p, length};
    p += 2 * length;
    return text;
  }
};

struct Writer {
  // Has no end to check against: the room must already match what Measure counted.
  BYTE* p;

  void Dword(DWORD v) {
    LittleEndian::StoreDword(p, v);
    p += 4;
  }
  void Float(float v) { Dword(std::bit_cast<DWORD>(v)); }
  void Time(CTime v) { Dword(v.GetTime()); }
  void Text(std::u16string_view text) {
    const std::size_t length = text.size();
    *p++ = 0xFF;
    *p++ = 0xFE;
    *p++ = 0xFF;
    // These three length forms must match the header sizes in TextBytes: 4, 6 and 10 bytes, the
    // three marker bytes included.
    if (length < 0xFF) {
      *p++ = static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
      *p++ = 0xFF;
      LittleEndian::StoreWord(p, static_cast<WORD>(length));
      p += 2;
    } else {
      *p++ = 0xFF;
      *p++ = 0xFF;
      *p++ = 0xFF;
      Dword(static_cast<DWORD>(length));
    }
    p = LittleEndian::StoreText(p, text);
  }
};

std::size_t TextBytes(std::u16string_view text) {
  const std::size_t length = text.size();
  // 254 units take 4 + 508 = 512 bytes, 255 units take 6 + 510 = 516.
  return (length < 0xFF ? 4 : length < 0xFFFE ? 6 : 10) + 2 * length;
}

// The stored fields every record starts with: 7 numbers and 2 texts.
constexpr std::size_t kBaseNumberBytes = 7 * 4;
// Quantity, start odometer and flags; a number added to Write must be counted here too, or the
// room asked for is too small.
constexpr std::size_t kFuelNumberBytes = 3 * 4;
constexpr std::size_t kServiceNumberBytes = 9 * 4;
}  // namespace

CRecordBase* CRecordCodec::Read(CArchive& ar, CRecordStore& store) {
  const std::span<const BYTE> at = ar.Peek(kLookAhead);
  Reader in{at.data(), at.data() + at.size()};
  // The tag of a new object of a class described before.
  if (!in.Has(2)) return nullptr;
  // A word with the top bit set names a known class by its low 15 bits: 0x8005 is class 5. 0x7FFF
  // moves the number to a dword flagged by its own top bit. 0xFFFF introduces a new class, and a
  // clear top bit means no new object, so both are declined.
  DWORD number = LittleEndian::LoadWord(in.p);
  in.p += 2;
  if (number == 0x7FFF) {
    number = in.Dword();
    if (!in.ok || (number & 0x80000000u) == 0) return nullptr;
    number &= 0x7FFFFFFFu;
  } else if (number == 0xFFFF || (number & 0x8000u) == 0) {
    return nullptr;
  } else {
    number &= 0x7FFFu;
  }
  const CRuntimeClass* cls = ar.FindLoadedClass(number);
  const bool fuel = cls == RUNTIME_CLASS(CFuelMileageRecord);
  // Compares the exact class, so a class derived from either one is declined as well.
  if (!fuel && cls != RUNTIME_CLASS(CMaintenanceRecord)) return nullptr;

  const DWORD type = in.Dword();
  const CTime date = in.Time();
  const float odometer = in.Float();
  // Sized for a service visit; a fill-up uses fewer entries.
  CRecordTexts::StoredText texts[CMaintenanceRecord::kTextCount];
  texts[CRecordBase::kNoteText] = in.Text();
  const float cost = in.Float();
  const DWORD reserved1 = in.Dword();
  const DWORD reserved2 = in.Dword();
  texts[CRecordBase::kReservedText] = in.Text();
  const float reserved = in.Float();
  // Checked before the fields of the kind are read; a wrong type code goes back to Serialize,
  // which reports it.
  if (!in.ok || type != (fuel ? RECORD_FUEL : RECORD_MAINTENANCE)) return nullptr;

  CRecordBase* record = nullptr;
  if (fuel) {
    const float quantity = in.Float();
    texts[CFuelMileageRecord::kConditionsText] = in.Text();
    const float start = in.Float();
    const DWORD flags = in.Dword();
    if (!in.ok) return nullptr;
    // Room is taken only after the last check, so a declined record uses none of the store.
    auto* fill = new (store.AllocateRecord(sizeof(CFuelMileageRecord))) CFuelMileageRecord();
    fill->m_fQuantity = quantity;
    fill->m_fStartOdometer = start;
    fill->m_dwFlags = flags;
    record = fill;
  } else {
    texts[CMaintenanceRecord::kItemText] = in.Text();
    const float labor = in.Float();
    const CTime next = in.Time();
    const float nextOdometer = in.Float();
    const float parts = in.Float();
    texts[CMaintenanceRecord::kShopText] = in.Text();
    const DWORD warranty = in.Dword();
    texts[CMaintenanceRecord::kWarrantyText] = in.Text();
    const DWORD appointmentOid = in.Dword();
    const DWORD appointment = in.Dword();
    const DWORD flags = in.Dword();
    const DWORD taskOid = in.Dword();
    if (!in.ok) return nullptr;
    auto* service = new (store.AllocateRecord(sizeof(CMaintenanceRecord))) CMaintenanceRecord();
    service->m_fLaborCost = labor;
    service->m_timeNextService = next;
    service->m_fNextOdometer = nextOdometer;
    service->m_fPartsCost = parts;
    service->m_nWarrantyLength = static_cast<int>(warranty);
    service->m_oidAppointment = appointmentOid;
    service->m_bAppointment = appointment;
    service->m_dwFlags = flags;
    service->m_oidTask = taskOid;
    record = service;
  }
  // Makes CRecordDeleter run just the destructor; without it, delete would be called on the
  // store's memory.
  record->m_inStore.placed = true;
  record->m_timeDate = date;
  record->m_fOdometer = odometer;
  record->m_fCost = cost;
  record->m_dwReserved1 = reserved1;
  record->m_dwReserved2 = reserved2;
  record->m_fReserved = reserved;
  // Must come before Skip, while the texts still refer to the peeked bytes.
  record->m_texts.PlaceIn(store, texts, record->m_nTextCount);
  // The economy is not among the stored fields, so it is computed once they are all set.
  if (fuel) static_cast<CFuelMileageRecord*>(record)->ComputeEconomy();
  ar.Skip(static_cast<std::size_t>(in.p - at.data()));
  ar.NoteLoadedObject();
  return record;
}

namespace {
// The numbers a record of `cls` stores besides its texts, in bytes; 0 for a
// class that the codec does not write.
std::size_t NumberBytes(const CRuntimeClass* cls) {
  if (cls == RUNTIME_CLASS(CFuelMileageRecord)) return kBaseNumberBytes + kFuelNumberBytes;
  if (cls == RUNTIME_CLASS(CMaintenanceRecord)) return kBaseNumberBytes + kServiceNumberBytes;
  return 0;
}
}  // namespace

std::size_t CRecordCodec::Measure(const CRecordBase& record, std::u16string_view* texts) {
  const std::size_t numbers = NumberBytes(record.GetRuntimeClass());
  if (numbers == 0) return 0;
  // Write reuses these views, so the record must not change between measuring and writing.
  record.m_texts.GetAll(texts, record.m_nTextCount);
  std::size_t bytes = numbers;
  // A fill-up with its three texts empty measures 28 + 12 + 3 * 4 = 52 bytes.
  for (std::size_t i = 0; i < record.m_nTextCount; ++i) bytes += TextBytes(texts[i]);
  return bytes;
}

std::size_t CRecordCodec::StoredBytes(const CRecordBase& record) {
  std::u16string_view texts[CMaintenanceRecord::kTextCount];
  return Measure(record, texts);
}

void CRecordCodec::Write(CArchive& ar, const CRecordBase& record) {
  std::u16string_view texts[CMaintenanceRecord::kTextCount];
  const std::size_t bytes = Measure(record, texts);
  // Zero means a class without a layout here; WriteObject then writes the tag and the fields
  // itself.
  if (bytes == 0) {
    ar.WriteObject(&record);
    return;
  }
  const CRuntimeClass* cls = record.GetRuntimeClass();
  // Goes out before Extend, because the measured size leaves the tag out.
  ar.WriteNewObjectTag(cls);
  Writer out{ar.Extend(bytes)};
  out.Dword(record.m_nType);
  out.Time(record.m_timeDate);
  out.Float(record.m_fOdometer);
  out.Text(texts[CRecordBase::kNoteText]);
  out.Float(record.m_fCost);
  out.Dword(record.m_dwReserved1);
  out.Dword(record.m_dwReserved2);
  out.Text(texts[CRecordBase::kReservedText]);
  out.Float(record.m_fReserved);
  if (cls == RUNTIME_CLASS(CFuelMileageRecord)) {
    const auto& fill = static_cast<const CFuelMileageRecord&>(record);
    out.Float(fill.m_fQuantity);
    out.Text(texts[CFuelMileageRecord::kConditionsText]);
    out.Float(fill.m_fStartOdometer);
    out.Dword(fill.m_dwFlags);
    return;
  }
  // The cast holds because Measure gave a size for just two classes, and the fill-up has returned
  // above.
  const auto& service = static_cast<const CMaintenanceRecord&>(record);
  out.Text(texts[CMaintenanceRecord::kItemText]);
  out.Float(service.m_fLaborCost);
  out.Time(service.m_timeNextService);
  out.Float(service.m_fNextOdometer);
  out.Float(service.m_fPartsCost);
  out.Text(texts[CMaintenanceRecord::kShopText]);
  // A negative length survives the trip: -1 is stored as 0xFFFFFFFF, and Read casts it back to
  // int.
  out.Dword(static_cast<DWORD>(service.m_nWarrantyLength));
  out.Text(texts[CMaintenanceRecord::kWarrantyText]);
  out.Dword(service.m_oidAppointment);
  out.Dword(service.m_bAppointment);
  out.Dword(service.m_dwFlags);
  out.Dword(service.m_oidTask);
}
