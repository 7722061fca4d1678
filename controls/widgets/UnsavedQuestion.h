#pragma once

#include <QString>

namespace nv {

// What the person answered to the question about unsaved work.
enum class UnsavedChoice { Save, Discard, Keep };

// The question about unsaved work, which every editing window asks alike
// ("¿Desea guardar los cambios?", Sí / No / Cancelar). Enter and Esc keep
// editing: what was typed stays on screen and nothing is stored.
UnsavedChoice askAboutUnsaved(const QString& title = QString());

}  // namespace nv
