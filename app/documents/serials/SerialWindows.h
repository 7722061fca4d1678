#pragma once

#include "app/documents/common/SerialHook.h"
#include "app/documents/serials/SerialServices.h"

#include <memory>

namespace nv {

class frmDetSeries;
class frmDlgConsultaSerie;

// The serial windows behind the document editors' serial hook: one serial
// entry dialog and one serial lookup, made when first asked for.
class SerialWindows : public SerialHook {
public:
    SerialWindows(SerialServices services, std::function<QString()> unloadByPhone);
    ~SerialWindows() override;

    void editLineSerials(const LineSerials& line) override;
    SeriePtr lookUpSerial() override;

    frmDetSeries& entryDialog();
    frmDlgConsultaSerie& lookupDialog();

private:
    SerialServices m_services;
    std::function<QString()> m_unloadByPhone;
    std::unique_ptr<frmDetSeries> m_entry;
    std::unique_ptr<frmDlgConsultaSerie> m_lookup;
};

// The program's: installs the serial hook and the menu target of the serial
// movement query, both on the current company and year.
void registerSerialWindows();

}  // namespace nv
