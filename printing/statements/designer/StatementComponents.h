#pragma once

namespace nv::statements {

// Registers the statement printer and the statement designer under their
// component names ("VelorDesignEF.clsDEEFPrintEF", "VelorDesignEF.clsDEEFDesignEF"),
// where the report catalogue and the company window create them. Registering
// again changes nothing.
void installStatementComponents();

}  // namespace nv::statements
