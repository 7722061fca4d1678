#pragma once

#include <QString>

#include <functional>

namespace nv {

// What the person answered to the question about unsaved work.
enum class UnsavedChoice { Save, Discard, Keep };

// The question about unsaved work, which every editing window asks alike
// ("¿Desea guardar los cambios?", Sí / No / Cancelar). Enter and Esc keep
// editing: what was typed stays on screen and nothing is stored.
UnsavedChoice askAboutUnsaved(const QString& title = QString());

// A dialog asked to close, `changed` telling whether the person changed what
// it showed: true when it may close unsaved (nothing changed, or "No"); "Sí"
// runs `save`, which closes the dialog itself when it stores; "Cancelar",
// Enter and Esc keep it open with what was typed.
bool mayCloseUnsaved(bool changed, const QString& title, const std::function<void()>& save);

}  // namespace nv
