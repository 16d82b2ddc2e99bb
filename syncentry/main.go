// Package main is Brimstow's entry module into rclone, built as a cgo c-archive and linked into
// the application. The application drives rclone only through these four C functions, with a
// method name and JSON parameters in and a JSON reply and a status out.
package main

/*
#include <stdlib.h>

struct RcloneRPCResult {
	char* Output;
	int Status;
};
*/
import "C"

import (
	"unsafe"
)

// RcloneInitialize prepares rclone; it must run once before the first RcloneRPC.
//
//export RcloneInitialize
func RcloneInitialize() {
	initialize()
}

// RcloneFinalize has nothing to release: the Go runtime cannot leave the process, and idle SMB
// connections close on the back end's own timer.
//
//export RcloneFinalize
func RcloneFinalize() {
}

// RcloneRPC runs one method with its JSON input. The reply is allocated with malloc and owned by
// the caller, who frees it with RcloneFreeString.
//
//export RcloneRPC
func RcloneRPC(method *C.char, input *C.char) (result C.struct_RcloneRPCResult) {
	output, status := dispatch(C.GoString(method), C.GoString(input))
	result.Output = C.CString(output)
	result.Status = C.int(status)
	return result
}

// RcloneFreeString frees a reply of RcloneRPC.
//
//export RcloneFreeString
func RcloneFreeString(text *C.char) {
	C.free(unsafe.Pointer(text))
}

func main() {}
