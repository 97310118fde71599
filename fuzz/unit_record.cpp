// Unit records from any text, read the way the roster reads them: the input is a body record,
// optionally followed by a NUL byte and a roster entry merged over it. What parses must write
// back its authored fields unchanged, and its template must build a unit's node tree.
#include <cstdlib>

#include "content/enemy_fields.h"
#include "content/enemy_roster.h"
#include "content/unit_templates.h"
#include "fuzz_support.h"
#include "platform/core/scene.h"
#include "units/enemy.h"

namespace rampart {
namespace {

void CheckRecord(const UnitRecord& record) {
  if (!record.enemy || record.name.empty()) std::abort();
  // The authored fields survive a write and a read (what a clone copies, what tools export).
  const json_util::Json written = WriteEnemyFields(*record.enemy);
  Enemy reread;
  ReadEnemyFields(written, reread, "written fields");
  if (WriteEnemyFields(reread) != written) std::abort();
}

void BuildUnit(const std::shared_ptr<const UnitRecord>& record) {
  const TemplateRef unit = UnitTemplates::MakeUnitTemplate(record);
  if (!unit) std::abort();
  // Built as a battle's pool builds its clones: the node tree and every section's scripts,
  // held asleep (waking needs the whole battle around it).
  Scene scene("Playing", 1);
  scene.HoldLifecycle();
  scene.Clone(*unit, {}, Quat{});
}

}  // namespace
}  // namespace rampart

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rampart;
  fuzz::Prepare();
  EnemyRoster::RegisterUnitParts();
  const std::vector<std::string_view> pieces = fuzz::SplitAtNul(fuzz::Text(data, size), 2);
  std::shared_ptr<const UnitRecord> record;
  if (pieces.size() == 1) {
    record = UnitTemplates::ParseRecord(pieces[0], "fuzz record");
  } else {
    record = EnemyRoster::MergeRecord(pieces[0], pieces[1], "fuzz record");
  }
  if (!record) return 0;
  CheckRecord(*record);
  BuildUnit(record);
  return 0;
}
