package main

import (
	"context"
	"encoding/json"
	"errors"
	"fmt"
	"net/http"
	"regexp"
	"strings"
	"sync"

	_ "github.com/rclone/rclone/backend/local"
	_ "github.com/rclone/rclone/backend/smb"
	"github.com/rclone/rclone/fs"
	"github.com/rclone/rclone/fs/accounting"
	fslog "github.com/rclone/rclone/fs/log"
	_ "github.com/rclone/rclone/fs/operations"
	"github.com/rclone/rclone/fs/rc"
	"github.com/rclone/rclone/fs/rc/jobs"
)

// The methods the application calls. Anything else, above all core/command (which runs this
// process's executable with arbitrary arguments), core/quit (which exits the host) and
// config/* (which hand out stored passwords), is answered 404 without running.
var allowed = map[string]bool{
	"operations/list":       true,
	"operations/stat":       true,
	"operations/copyfile":   true,
	"operations/movefile":   true,
	"operations/deletefile": true,
	"operations/mkdir":      true,
	"operations/rmdir":      true,
	"core/obscure":          true,
	"core/stats":            true,
	// A copy's own stats group goes once the copy has ended: the library keeps every group's
	// speed ticker running until the group is deleted.
	"core/stats-delete": true,
	"job/status":        true,
	// A copy whose bytes stop moving (a share gone silent) is stopped, so nothing waits on it
	// for ever.
	"job/stop":        true,
	"brimstow/read":   true,
	"brimstow/upload": true,
}

var initOnce sync.Once

// initialize sets up logging, the option blocks that per-call "_config" and options/set work on
// (rclone registers them only in its command-line packages), and the accounting of transfers.
// Configuration stays in memory: remotes arrive inline as connection strings.
func initialize() {
	initOnce.Do(func() {
		ctx := context.Background()
		fslog.InitLogging()
		rc.AddOption("main", fs.GetConfig(ctx))
		rc.AddOption("log", &fslog.Opt)
		accounting.Start(ctx)
	})
}

// A password inside a connection string (pass=value, the value bare or quoted) or a JSON
// object ("pass":"value"). rclone's obscuring is reversible, so an obscured password is as
// secret as the clear one.
var passwordPattern = regexp.MustCompile(`(?i)(pass=)('(?:[^']|'')*'|"(?:[^"]|"")*"|[^,:\s"'}]*)|("pass"\s*:\s*)"(?:[^"\\]|\\.)*"`)

// redact hides every password the text could carry.
func redact(text string) string {
	return passwordPattern.ReplaceAllStringFunc(text, func(match string) string {
		if strings.HasPrefix(strings.ToLower(match), "pass=") {
			return match[:5] + "***"
		}
		return match[:strings.Index(match, ":")+1] + `"***"`
	})
}

// failure is the reply of a call that did not run or failed: rclone's error form without the
// echoed input, which holds the call's parameters and with them the share's password.
func failure(method string, in rc.Params, err error, status int) (string, int) {
	reply, status := rc.Error(method, in, err, status)
	delete(reply, "input")
	reply["error"] = redact(firstLine(fmt.Sprint(reply["error"])))
	text, marshalErr := json.Marshal(reply)
	if marshalErr != nil {
		return `{"error":"the error could not be written"}`, status
	}
	return string(text), status
}

// A panic's error carries a stack trace after its first line: the reply keeps the first line.
func firstLine(text string) string {
	if strings.HasPrefix(text, "panic received:") {
		if end := strings.IndexByte(text, '\n'); end >= 0 {
			return strings.TrimSpace(text[:end])
		}
	}
	return text
}

// dispatch runs one method through rclone's job dispatcher, as its remote-control server does,
// so that "_config", "_async", "_filter" and "_group" work for every call. A panic anywhere in
// it becomes a 500 reply: it must never take the application down.
func dispatch(method string, input string) (output string, status int) {
	defer func() {
		if r := recover(); r != nil {
			output, status = failure(method, nil, fmt.Errorf("panic received: %v", r), http.StatusInternalServerError)
		}
	}()
	initialize()
	in := make(rc.Params)
	if err := json.Unmarshal([]byte(input), &in); err != nil {
		return failure(method, nil, fmt.Errorf("the input is not a JSON object: %w", err), http.StatusBadRequest)
	}
	call := rc.Calls.Get(method)
	if !allowed[method] || call == nil {
		return failure(method, nil, fmt.Errorf("couldn't find method %q", method), http.StatusNotFound)
	}
	if call.NeedsRequest || call.NeedsResponse {
		return failure(method, nil, errors.New("method needs an HTTP request"), http.StatusBadRequest)
	}
	_, out, err := jobs.NewJob(context.Background(), call.Fn, in)
	if err != nil {
		return failure(method, in, err, http.StatusInternalServerError)
	}
	if out == nil {
		out = make(rc.Params)
	}
	if method == "job/status" {
		if text, ok := out["error"].(string); ok {
			out["error"] = redact(firstLine(text))
		}
	}
	text, err := json.Marshal(out)
	if err != nil {
		return failure(method, nil, err, http.StatusInternalServerError)
	}
	return string(text), http.StatusOK
}
