#pragma once

#include <cstdint>

#include <kx/kx_abi.h>

// Sends a message to a plug-in through the host's "KX Interface Suite": prepare (the host writes
// the header), send, finish (the host keeps the receiver's globals). Answers the prepare's or the
// send's own failure, 'S!Fd' when the host's suite cannot do all three, else 0 with the handler's
// answer in result.
KXErr SendPluginMessage(KXPluginRef plugin, const char* caller, const char* selector,
                        KXMessageData& header, int32_t& result);
