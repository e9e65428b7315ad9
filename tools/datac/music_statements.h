// The description statements of a table's music (tune, lead, bass, drums, notes, theme,
// signature, order): what the launcher's driver plays for the table.
#pragma once

#include <string>
#include <vector>

#include "model.h"
#include "shading_statements.h"

namespace datac {

bool is_music_statement(const std::string& keyword);
// `where` is the statement's place, kept for the checks of finish_music.
void run_music_statement(const std::vector<std::string>& words, const std::string& where,
                         Music& music, const WordReader& read);
// Throws "file:line: message" for music left unfinished: a tune without all three parts, a part
// without notes or of another length than the lead, a tune without a theme or the other way round.
void finish_music(const Music& music);

}  // namespace datac
