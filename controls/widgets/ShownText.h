#pragma once

class QLineEdit;

namespace nv {

// A box the program fills for reading (a customer's name, an address): a text
// wider than the box shows from its first character. Text the person types in
// the box keeps the cursor where the typing leaves it.
void showTextFromStart(QLineEdit& box);

}  // namespace nv
