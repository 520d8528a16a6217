#pragma once

#include "server/Answer.h"
#include "server/Context.h"

#include <QString>

namespace demo {

// Request packets: SolicitarPacote.php hands the operator a fresh file name
// ("ok" and the name, PCT<card>_<count>_<16 random hex digits>.sql, which no
// one can guess before it is handed out); the client uploads the packet by FTP into the packet
// folder under that name; ExecutarPacote.php reads it and runs the procedure
// it calls. Known procedures:
//   sp_venda_credito  @EdtCacrNumero='0000.0000.0000.0000', @EdtPejuConveniado='00100',
//                     @EdtValor=12.50, @EdtParcelas=1       -> "Compra efetuada. ..."
//   sp_estorno_venda  @EdtTranCodigo=100123                 -> "Estorno efetuado. ..."
// Anything else is answered with an error text. A packet speaks for the
// cookie's card (its provider, company and card sequence); only profiles
// granted the sale and reversal command run packets, and a client company's
// card acts only on its own company's members, cards and sales.
class Packets {
public:
    // folder: where uploaded packets arrive; empty when the server has none.
    explicit Packets(QString folder)
        : folder_(std::move(folder))
    {
    }

    Reply request(const Context& ctx) const;
    Reply execute(const Context& ctx) const;

private:
    QString folder_;
};

} // namespace demo
