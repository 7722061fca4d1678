#pragma once

namespace nv {

// Gives every company the application object opens its posting-template
// store, and registers the template list and the batch generation of a
// period's entries, both on the current company and year.
void installPostingCommands();

}  // namespace nv
