#pragma once

#include <QString>

namespace nv {

// The one road the compound invoice editor's save, print and close commands
// end on, apart from the window: the questions, the checks, the write of
// the whole bundle, the print, the add cycle and hiding the window.
class CompoundSaveRoad {
public:
    enum Action : qint16 { Print = 1, Save = 2, Close = 3 };
    enum Mode : qint32 { Adding = 1, Editing = 2 };
    enum class Written { Stored, Refused, NumberTaken };

    // What the road needs of the editor.
    class Port {
    public:
        virtual ~Port() = default;
        virtual QString numberText() const = 0;   // txtDocumento
        virtual QString accountText() const = 0;  // txtCuenta
        virtual bool readOnly() const = 0;
        // Whether the person changed it since it was shown: closing then asks, "No" the default.
        virtual bool unsaved() const { return true; }
        // A stored invoice of the bundle's invoice type bears the number.
        virtual bool numberInUse(const QString& number) = 0;
        // The type's next free number, for the number box.
        virtual void proposeNextNumber() = 0;
        // The focus to the number box, when it is enabled.
        virtual void focusNumber() = 0;
        // A credit sale of a posting type to a customer without a ledger account.
        virtual bool lacksLedgerAccount() = 0;
        // Header, lines and charges into the bundle in memory; false when a
        // refusal was shown and nothing may be written.
        virtual bool fillBundle() = 0;
        // The bundle collection's add (adding) or Update (editing), in one
        // transaction; a refusal has been shown by the data layer.
        virtual Written writeBundle(Mode mode) = 0;
        virtual void print() = 0;
        // The company's add-cycle option.
        virtual bool addCycleOption() const = 0;
        // The editor's Add: the next new bundle in the same window.
        virtual void startNext() = 0;
        virtual void hide() = 0;
    };

    explicit CompoundSaveRoad(Port& port) : m_port(port) {}

    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }
    // Set by a print that starts the next bundle; cleared by a confirmed close.
    bool inAddCycle() const { return m_addCycle; }

    void run(qint16 action);

private:
    void askForNextNumber();

    Port& m_port;
    Mode m_mode = Adding;
    bool m_addCycle = false;
};

}  // namespace nv
