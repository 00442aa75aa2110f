#pragma once
// The till log: the case of table PDVLOG (screen definition "pdvlog.xml"), one line per
// operation at the point of sale with the comanda, quantity and total of the sale at that
// moment. The database fills date, time, shift, employee and user of a new line from the
// connection's login row. CasePDVLog() is the global instance. User-interface thread only.
#include "case/libCaseForm.h"
#include "platform/base/Currency.h"

#include <functional>
#include <memory>

namespace ordavo {

class TCaseFuncionario;
class TCaseUsuario;
class TCaseVenda;

class TCasePDVLog : public TCaseForm {
public:
    explicit TCasePDVLog(TCaseManager* manager = nullptr);
    ~TCasePDVLog() override;
    void Start() override;

    std::unique_ptr<TCaseFuncionario> Funcionario;
    std::unique_ptr<TCaseUsuario> Usuario;

    // Inserts one line; the details go as a bound parameter. Database errors reach the caller.
    void LancaLog(const QString& detalhes, int comanda, double qtde, platform::Currency total);
    // A line from the message and the sale (none: the global sale case): "[PRODUTO]" names the
    // sale's current item, the text is cut to 200 characters.
    void LancaLogAtual(const QString& mensagem, TCaseVenda* venda = nullptr);
    // The same line as it reads now, written later by the returned call (inside the transaction
    // of the action it describes).
    std::function<void()> PreparaLogAtual(const QString& mensagem, TCaseVenda* venda = nullptr);

private:
    TCaseManager* FManagerOwn = nullptr;
};

TCasePDVLog& CasePDVLog();

// A number as a plain SQL number: the shortest general form, "." as decimal point, no grouping.
QString PDVLogNumero(double value);

} // namespace ordavo
