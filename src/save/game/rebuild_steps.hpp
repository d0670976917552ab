#pragma once
// The steps the full load's rebuild and the quick load's restore share.
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "save/records/save_records.hpp"

namespace save {

class SaveLoad;

// Every object that a room trigger switched on goes off, the triggers on inactive objects too.
void switchOffTriggeredObjects(engine::World& w);
// The light and fog of a level being restored; the night-vision labels and room decals go.
void resetScene(engine::World& w, engine::GameObject* nvGoggles);
// The template of a record's level object, its id looked up with the spaces taken out.
engine::TemplatePtr templateOf(engine::World& w, const SaveableLevelObject& e);
// A copy of the template where the record had the object, with the record's identity, its
// event switched on when the record says so, and without the objects its template brings along
// that the record keeps for itself.
engine::GameObject& placeCopy(engine::World& w, const engine::TemplatePtr& templ, const SaveableLevelObject& e);
void putInContainer(engine::World& w, engine::GameObject& o);
// The record's level object made anew with its saved state; none when the catalogue lacks it.
engine::GameObject* recreate(engine::World& w, SaveLoad& save, const LevelSaveable& record, const SaveableLevelObject& e);
void restoreCells(engine::World& w, const LevelSaveable& record);
// After the flags and the arrival are back: the announcements go on from them.
void resumeAnnouncements(engine::World& w);
// Who holds the player (or the statue) in a field gets the new one.
void handPlayerOver(engine::World& w);

}  // namespace save
