#pragma once
// The till dialogs: the opening of a till shift ("Abertura de PDV": employee, cash register,
// opening change, default price table and comanda, inserted through the shifts' case) and the
// choice of a payment form from a searchable list.
#include "ui/libForms.h"

#include <QObject>
#include <functional>
#include <memory>

namespace platform::data {
class TSQLQuery;
}

namespace ordavo {

class TCasePDV;
class TMemoryLookup;
class TDBGrid;

// Calls back when a watched control gains or loses the focus, or gets a key.
class TFormFocusWatcher : public QObject {
public:
    std::function<void(QObject*)> OnEnter;
    std::function<void(QObject*)> OnExit;
    // True consumes the key.
    std::function<bool(QObject*, int key)> OnKey;
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TFormPDVAbre : public TFormPadrao {
public:
    TCasePDV* Caso = nullptr;
    void CreateControls() override;
    bool ValidForm() override;
    void Confirmed() override;
    // Leaving the employee: that employee's last cash register, then the change.
    void CapturaNumeroCaixa();
    // Leaving the register number or entering the change: the change of the last shift.
    void AtualizaTroco();
    QString Funcionario() const;
    static void Execute(TCasePDV& caso);

private:
    TMemoryLookup* FLookup = nullptr;
    std::unique_ptr<TFormFocusWatcher> FWatcher;
};

class TFormSelecionaForma : public TFormPadrao {
public:
    void CreateControls() override;
    void Confirmed() override;
    // The key chosen (empty when cancelled). `normalCortesia`: only the normal and courtesy forms.
    static bool Execute(bool normalCortesia, QString& chave);
    void Busca(const QString& texto);
    bool EditKeyDown(int key);
    bool GridKeyDown(int key);

    QString BaseSql;
    QString Chave;
    std::unique_ptr<platform::data::TSQLQuery> Query;
    TDBGrid* Grade = nullptr;

private:
    std::unique_ptr<TFormFocusWatcher> FWatcher;
};

} // namespace ordavo
